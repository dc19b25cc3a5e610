#include "content/scenes/game_hud.h"

#include "content/scenes/screen_panel.h"
#include "content/templates/ui_templates.h"
#include "content/ui/ui_kit.h"
#include "engine/services/resources.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "game/camera/board_area.h"
#include "game/ui/base_ui.h"
#include "game/ui/shape_place.h"

#include <string>

namespace skyline::content {
namespace {

using engine::GameObject;
using engine::Scene;
using engine::Transform;

// The HUD's measurements, in design units of the safe-area panel, whose short side is 1080 units
// on a phone (screen_panel.h).
constexpr float kMargin = hud::kMargin;                  // from the panel's sides to the corner buttons
constexpr float kTopInset = hud::kTopRowY;               // the top row's buttons, down from the top edge
constexpr glm::vec2 kButton{hud::kButton, hud::kButton}; // every square HUD button
constexpr float kPitch = 170.0f; // from one button to its neighbour in a row or column
constexpr glm::vec2 kHintButton{180.0f, 150.0f};
constexpr glm::vec2 kLevelPlate{460.0f, 140.0f};
constexpr float kLevelPlateInset = 40.0f;
constexpr float kPaletteSpacing = 14.0f;
constexpr int kPalettePadding = 15;
constexpr glm::vec2 kBubble{700.0f, 130.0f}; // a guide hint
constexpr glm::vec2 kBubbleArrow{70.0f, 70.0f};
constexpr float kArrowTuck = 6.0f;         // the arrow's top under the bubble's edge, so the two join
constexpr float kGap = hud::kGap;          // between neighbouring pieces
constexpr float kBoardBubbleY = 520.0f;    // a tall screen's bubble over the board, up from the centre
constexpr float kBoardBubbleInset = 60.0f; // a wide screen's, down from the top
constexpr glm::vec2 kBanner{760.0f, 150.0f};
constexpr float kBannerInset = 230.0f;

// Tall screens: the top row, the board, the hint's words, the tools' row and the palette at the
// bottom within thumb reach. Notes sit above the eraser (the two tools that change marks).
constexpr float kToolRowY = hud::kToolRowY;
constexpr float kPaletteY = hud::kPaletteY;
constexpr glm::vec2 kPaletteRow{1080.0f - kMargin, hud::kPaletteHeight};
constexpr float kHintTextY = hud::kUpperToolRowY;
constexpr float kHintTextHeight = hud::kHintPlateHeight;
constexpr float kBoardBottom = hud::kBottomBand; // clear above the notes switch and the hint's plate
constexpr float kBoardTop = hud::kTopBand;
// The pick-a-height bubble sits over the tools with its arrow in the gap between Undo and Hint.
// Left of the centre, so its right end stays clear of the notes switch above the eraser.
constexpr float kPickBubbleY = kToolRowY + kPitch + kGap;
constexpr float kPickBubbleX = -40.0f;
constexpr float kPickArrowX =
    (kMargin + kPitch + kButton.x + 540.0f - kHintButton.x / 2.0f) / 2.0f - 540.0f - kPickBubbleX;

// Wide screens: a column of tools on the left (lobby and settings at the top, the hint's words
// under them, then the tools in pairs), the board fitted to the whole height between the columns,
// and on the right the level over the palette as a column of pairs, within the right thumb's reach.
constexpr float kToolColumn = kButton.x + kPitch;         // two buttons and their gap
constexpr float kToolColumnTop = kMargin + 3.0f * kPitch; // the three rows of tools, from the bottom
// Pairs of heights 0..5: three rows of two.
constexpr glm::vec2 kPaletteColumn{2.0f * kPaletteButtonSize.x + kPaletteSpacing + 2.0f * kPalettePadding,
                                   3.0f * kPaletteButtonSize.y + 2.0f * kPaletteSpacing +
                                       2.0f * kPalettePadding};
constexpr glm::vec2 kLevelPlateWide{kPaletteColumn.x, 120.0f};
constexpr float kBoardLeftWide = kMargin + kToolColumn + 30.0f;
constexpr float kBoardRightWide = kMargin + kPaletteColumn.x + 30.0f;
constexpr float kBoardCentreWide = (kBoardLeftWide - kBoardRightWide) / 2.0f; // off the panel's centre
constexpr float kBoardInsetWide = kGap;                                       // above and below
constexpr float kHintTextTopWide = kTopInset + kButton.y + kGap;
// Down to the tools on a phone turned (1080 units high); taller screens leave room below it.
constexpr float kHintTextHeightWide = 1080.0f - kHintTextTopWide - kToolColumnTop;

constexpr int kLevelFont = 64; // "Level 100" fits the plate of either arrangement
constexpr int kToolFont = 44;
constexpr int kHintFont = 38;
constexpr int kBubbleFont = 50;
constexpr int kBannerFont = 72;

// Under a bubble over the board, the arrow points down at it from the bubble's middle.
constexpr RectPlace kBoardArrow =
    RectPlace::At(edge::Bottom, {0.0f, -kBubbleArrow.y / 2.0f - kArrowTuck}, kBubbleArrow);

// Where each of the screen's pieces sits, for one arrangement.
struct HudLayout {
    RectPlace lobby, level, settings;
    RectPlace topView, undo, hint, redo, clear, notes;
    RectPlace hintText, palette, boardArea, cityArea;
    RectPlace pickBubble, pickArrow, boardBubble, boardArrow;
    RectPlace banner;
};

constexpr HudLayout kTall{
    .lobby = RectPlace::Pinned(edge::TopLeft, {kMargin, -kTopInset}, kButton),
    .level = RectPlace::Pinned(edge::Top, {0.0f, -kLevelPlateInset}, kLevelPlate),
    .settings = RectPlace::Pinned(edge::TopRight, {-kMargin, -kTopInset}, kButton),
    .topView = RectPlace::Pinned(edge::BottomLeft, {kMargin, kToolRowY}, kButton),
    .undo = RectPlace::Pinned(edge::BottomLeft, {kMargin + kPitch, kToolRowY}, kButton),
    .hint = RectPlace::Pinned(edge::Bottom, {0.0f, kToolRowY}, kHintButton),
    .redo = RectPlace::Pinned(edge::BottomRight, {-kMargin - kPitch, kToolRowY}, kButton),
    .clear = RectPlace::Pinned(edge::BottomRight, {-kMargin, kToolRowY}, kButton),
    .notes = RectPlace::Pinned(edge::BottomRight, {-kMargin, kToolRowY + kPitch}, kButton),
    // Left of the notes switch, so long words never run under it.
    .hintText = {.anchorMin = edge::BottomLeft,
                 .anchorMax = edge::BottomRight,
                 .pivot = edge::Bottom,
                 .position = {-kPitch / 2.0f, kHintTextY},
                 .size = {-2.0f * kMargin - kPitch, kHintTextHeight}},
    .palette = RectPlace::Pinned(edge::Bottom, {0.0f, kPaletteY}, kPaletteRow),
    .boardArea = RectPlace::Inset(0.0f, kBoardBottom, 0.0f, kBoardTop),
    .cityArea = RectPlace::Inset(0.0f, kSheetInset + kSheetTall.y + kGap, 0.0f, kGap),
    .pickBubble = RectPlace::Pinned(edge::Bottom, {kPickBubbleX, kPickBubbleY}, kBubble),
    .pickArrow =
        RectPlace::At(edge::Bottom, {kPickArrowX, -kBubbleArrow.y / 2.0f - kArrowTuck}, kBubbleArrow),
    .boardBubble = RectPlace::At(edge::Centre, {0.0f, kBoardBubbleY}, kBubble),
    .boardArrow = kBoardArrow,
    .banner = RectPlace::Pinned(edge::Top, {0.0f, -kBannerInset}, kBanner),
};

constexpr HudLayout kWide{
    .lobby = RectPlace::Pinned(edge::TopLeft, {kMargin, -kTopInset}, kButton),
    .level = RectPlace::Pinned(edge::TopRight, {-kMargin, -kTopInset}, kLevelPlateWide),
    .settings = RectPlace::Pinned(edge::TopLeft, {kMargin + kPitch, -kTopInset}, kButton),
    .topView = RectPlace::Pinned(edge::BottomLeft, {kMargin, kMargin + 2.0f * kPitch}, kButton),
    .undo = RectPlace::Pinned(edge::BottomLeft, {kMargin, kMargin + kPitch}, kButton),
    .hint = RectPlace::Pinned(edge::BottomLeft, {kMargin + kPitch, kMargin + 2.0f * kPitch}, kButton),
    .redo = RectPlace::Pinned(edge::BottomLeft, {kMargin + kPitch, kMargin + kPitch}, kButton),
    .clear = RectPlace::Pinned(edge::BottomLeft, {kMargin + kPitch, kMargin}, kButton),
    .notes = RectPlace::Pinned(edge::BottomLeft, {kMargin, kMargin}, kButton),
    .hintText =
        RectPlace::Pinned(edge::TopLeft, {kMargin, -kHintTextTopWide}, {kToolColumn, kHintTextHeightWide}),
    .palette = RectPlace::Pinned(edge::BottomRight, {-kMargin, kMargin}, kPaletteColumn),
    .boardArea = RectPlace::Inset(kBoardLeftWide, kBoardInsetWide, kBoardRightWide, kBoardInsetWide),
    .cityArea = RectPlace::Inset(0.0f, kSheetInset + kSheetWide.y + kGap, 0.0f, kGap),
    // Over the palette's column, its arrow down at the column's middle.
    .pickBubble = RectPlace::Pinned(edge::BottomRight,
                                    {-kMargin, kMargin + kPaletteColumn.y + kBubbleArrow.y + kGap}, kBubble),
    .pickArrow = RectPlace::At(edge::BottomRight,
                               {-kPaletteColumn.x / 2.0f, -kBubbleArrow.y / 2.0f - kArrowTuck}, kBubbleArrow),
    .boardBubble = RectPlace::Pinned(edge::Top, {kBoardCentreWide, -kBoardBubbleInset}, kBubble),
    .boardArrow = kBoardArrow,
    .banner = RectPlace::Pinned(edge::Top, {kBoardCentreWide, -kMargin}, kBanner),
};

// Places the object by the screen's shape, each arrangement taking its entry for that piece.
void Shaped(GameObject& object, RectPlace HudLayout::*piece) {
    auto* place = object.AddComponent<ShapePlace>();
    place->tall = kTall.*piece;
    place->wide = kWide.*piece;
}

template <class Widget> Widget* Shaped(Widget* widget, RectPlace HudLayout::*piece) {
    Shaped(*widget->GetGameObject(), piece);
    return widget;
}

// A guide hint: a bubble with its words and an arrow under it, pointing down at what it is about.
GameObject* MakeHint(Scene& scene, const std::string& name, Transform* parent, RectPlace HudLayout::*piece,
                     RectPlace HudLayout::*arrowPiece, const std::string& text) {
    engine::Image* bubble = Shaped(MakePlate(scene, name, parent, kTall.*piece, palette::Accent, 44), piece);
    MakeLabel(scene, "Text", bubble->GetTransform(), RectPlace::Fill(20.0f), text, kBubbleFont,
              palette::White);
    engine::Image* arrow =
        MakeIcon(scene, "Arrow", bubble->GetTransform(), kTall.*arrowPiece, Icon::Right, palette::Accent);
    Shaped(arrow, arrowPiece);
    arrow->GetTransform()->SetLocalEulerAngles({0.0f, 0.0f, -90.0f});
    bubble->GetGameObject()->SetActive(false); // the guide shows each hint when its step begins
    return bubble->GetGameObject();
}

} // namespace

GameScreen BuildGameScreen(Scene& scene) {
    GameScreen screen;
    Transform* panel = BuildScreenPanel(scene);
    screen.panel = panel->GetGameObject()->GetComponent<engine::RectTransform>();

    GameObject* hud = MakeRect(scene, "HUD", panel, RectPlace::Fill());
    screen.hud = hud;
    Transform* top = hud->GetTransform();
    // Between the HUD's bands: where the board is framed.
    GameObject* boardArea = MakeRect(scene, "BoardArea", top, kTall.boardArea);
    Shaped(*boardArea, &HudLayout::boardArea);
    screen.boardArea = boardArea->AddComponent<BoardArea>();
    // Beside the HUD, so it stays when the HUD goes: the finished city above the result sheet.
    GameObject* cityArea = MakeRect(scene, "CityArea", panel, kTall.cityArea);
    Shaped(*cityArea, &HudLayout::cityArea);
    screen.cityArea = cityArea->AddComponent<BoardArea>();

    engine::Image* levelPlate =
        Shaped(MakePlate(scene, "LevelPlate", top, kTall.level, palette::HudPlate, 60), &HudLayout::level);
    screen.stageText = MakeLabel(scene, "StageText", levelPlate->GetTransform(), RectPlace::Fill(), "Level 1",
                                 kLevelFont, palette::White);
    engine::Button* lobby =
        Shaped(MakeIconButton(scene, "LobbyButton", top, kTall.lobby, Icon::City, palette::HudPlate),
               &HudLayout::lobby);
    engine::Button* settings =
        Shaped(MakeIconButton(scene, "SettingButton", top, kTall.settings, Icon::Gear, palette::HudPlate),
               &HudLayout::settings);
    screen.topViewBtn =
        Shaped(MakeIconButton(scene, "TopViewButton", top, kTall.topView, Icon::TopView, palette::HudPlate),
               &HudLayout::topView);
    screen.clearBtn =
        Shaped(MakeIconButton(scene, "ClearButton", top, kTall.clear, Icon::Clear, palette::HudPlate),
               &HudLayout::clear);
    screen.notesToggle = Shaped(MakeIconToggle(scene, "NotesToggle", top, kTall.notes, Icon::Pencil,
                                               palette::HudPlate, palette::Accent),
                                &HudLayout::notes);
    screen.undoBtn =
        Shaped(MakeButton(scene, "UndoButton", top, kTall.undo, "Undo", palette::HudPlate, kToolFont),
               &HudLayout::undo);
    screen.redoBtn =
        Shaped(MakeButton(scene, "RedoButton", top, kTall.redo, "Redo", palette::HudPlate, kToolFont),
               &HudLayout::redo);
    screen.hintBtn =
        Shaped(MakeButton(scene, "HintButton", top, kTall.hint, "Hint", palette::HudPlate, kToolFont),
               &HudLayout::hint);
    // The hint's words on a plate of their own, so they read over any sky and any board, clear of
    // every button.
    engine::Image* hintPlate = Shaped(
        MakePlate(scene, "HintPlate", top, kTall.hintText, palette::HintPlate, 36), &HudLayout::hintText);
    screen.hintPlate = hintPlate->GetGameObject();
    screen.hintText = MakeLabel(scene, "HintText", hintPlate->GetTransform(), RectPlace::Fill(22.0f), "",
                                kHintFont, palette::White);
    screen.hintPlate->SetActive(false);
    auto* baseUi = hud->AddComponent<BaseUI>();
    baseUi->_settingBtn = settings;
    baseUi->_lobbyBtn = lobby;

    engine::Image* tray = Shaped(
        MakePlate(scene, "Palette", panel, kTall.palette, palette::HudPlate, 60, true), &HudLayout::palette);
    // A row on a tall screen, a column of pairs on a wide one: the tray's width decides.
    auto* grid = tray->GetGameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->SetCellSize(kPaletteButtonSize);
    grid->SetSpacing(glm::vec2(kPaletteSpacing));
    grid->SetPadding({kPalettePadding, kPalettePadding, kPalettePadding, kPalettePadding});
    grid->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    grid->SetShrinkToFit(true); // a board of more heights still fits its tray
    screen.paletteRoot = tray->GetTransform();
    screen.paletteButtonTemplate = engine::Resources::Load<GameObject>(kPaletteButtonPath);

    // Under the HUD, so a hint still showing goes with it when the city stands.
    Transform* hints = MakeRect(scene, "GuideHints", top, RectPlace::Fill())->GetTransform();
    screen.guideHints[0] = MakeHint(scene, "PickHeightHint", hints, &HudLayout::pickBubble,
                                    &HudLayout::pickArrow, "Pick the height 3 below");
    screen.guideHints[1] = MakeHint(scene, "TapBoardHint", hints, &HudLayout::boardBubble,
                                    &HudLayout::boardArrow, "Now tap a cell of the block");
    screen.guideHints[2] = MakeHint(scene, "TurnViewHint", hints, &HudLayout::boardBubble,
                                    &HudLayout::boardArrow, "Drag to turn the block around");

    // Under the HUD too: "Solved!" shows while the board turns back and goes when the city stands.
    engine::Image* banner =
        Shaped(MakePlate(scene, "SettleBanner", top, kTall.banner, palette::Accent, 75), &HudLayout::banner);
    MakeLabel(scene, "Text", banner->GetTransform(), RectPlace::Fill(), "Solved!", kBannerFont,
              palette::White);
    banner->GetGameObject()->SetActive(false);
    screen.settleBanner = banner->GetGameObject();

    screen.windowRoot = MakeRect(scene, "Windows", panel, RectPlace::Fill())->GetTransform();
    return screen;
}

} // namespace skyline::content

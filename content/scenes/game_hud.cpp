#include "content/scenes/game_hud.h"

#include "content/scenes/screen_panel.h"
#include "content/templates/ui_templates.h"
#include "content/ui/ui_kit.h"
#include "engine/services/resources.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "game/ui/base_ui.h"

#include <string>

namespace skyline::content {
namespace {

using engine::GameObject;
using engine::Scene;
using engine::Transform;

// The HUD's measurements, in design units of the 1080 x 2340 panel.
constexpr float kMargin = 40.0f;             // from the panel's sides to the corner buttons
constexpr float kTopInset = 35.0f;           // the top row's buttons, down from the top edge
constexpr glm::vec2 kButton{150.0f, 150.0f}; // every square HUD button
constexpr float kToolRowY = 330.0f;          // the tools' row, clear above the palette
constexpr float kToolPitch = 170.0f;         // from one tool in the row to the next
constexpr glm::vec2 kHintButton{180.0f, 150.0f};
constexpr glm::vec2 kLevelPlate{460.0f, 140.0f};
constexpr float kLevelPlateInset = 40.0f;
constexpr float kHintTextY = 490.0f; // the hint's words, over the tools' row
constexpr float kHintTextHeight = 110.0f;
constexpr float kPaletteY = 60.0f;
constexpr glm::vec2 kPaletteTray{1040.0f, 250.0f};
constexpr float kPaletteSpacing = 14.0f;
constexpr glm::vec2 kBubble{860.0f, 130.0f}; // a guide hint
constexpr float kPickBubbleY = 400.0f;       // over the palette
constexpr float kBoardBubbleY = 520.0f;      // over the board, up from the screen's centre
constexpr glm::vec2 kBanner{760.0f, 150.0f};
constexpr float kBannerInset = 230.0f;

constexpr int kLevelFont = 76;
constexpr int kToolFont = 40;
constexpr int kHintFont = 40;
constexpr int kBubbleFont = 50;
constexpr int kBannerFont = 72;

// Where each of the screen's pieces sits.
struct HudLayout {
    RectPlace lobby, level, settings;
    RectPlace topView, undo, hint, redo, clear, notes;
    RectPlace hintText, palette;
    RectPlace pickBubble, tapBubble, turnBubble;
    RectPlace banner;
};

constexpr HudLayout kPortrait{
    .lobby = RectPlace::Pinned(edge::TopLeft, {kMargin, -kTopInset}, kButton),
    .level = RectPlace::Pinned(edge::Top, {0.0f, -kLevelPlateInset}, kLevelPlate),
    .settings = RectPlace::Pinned(edge::TopRight, {-kMargin, -kTopInset}, kButton),
    .topView = RectPlace::Pinned(edge::BottomLeft, {kMargin, kToolRowY}, kButton),
    .undo = RectPlace::Pinned(edge::BottomLeft, {kMargin + kToolPitch, kToolRowY}, kButton),
    .hint = RectPlace::Pinned(edge::Bottom, {0.0f, kToolRowY}, kHintButton),
    .redo = RectPlace::Pinned(edge::BottomRight, {-kMargin - kToolPitch, kToolRowY}, kButton),
    .clear = RectPlace::Pinned(edge::BottomRight, {-kMargin, kToolRowY}, kButton),
    // Above the eraser: pencil and eraser are the two tools that change marks, not the view.
    .notes = RectPlace::Pinned(edge::BottomRight, {-kMargin, kToolRowY + kToolPitch}, kButton),
    .hintText = {.anchorMin = edge::BottomLeft,
                 .anchorMax = edge::BottomRight,
                 .pivot = edge::Bottom,
                 .position = {0.0f, kHintTextY},
                 .size = {-2.0f * kMargin, kHintTextHeight}},
    .palette = RectPlace::Pinned(edge::Bottom, {0.0f, kPaletteY}, kPaletteTray),
    .pickBubble = RectPlace::Pinned(edge::Bottom, {0.0f, kPickBubbleY}, kBubble),
    .tapBubble = RectPlace::Pinned(edge::Centre, {0.0f, kBoardBubbleY}, kBubble),
    .turnBubble = RectPlace::Pinned(edge::Centre, {0.0f, kBoardBubbleY}, kBubble),
    .banner = RectPlace::Pinned(edge::Top, {0.0f, -kBannerInset}, kBanner),
};

// A guide hint: a bubble with its words and an arrow under it, pointing down at what it is about.
GameObject* MakeHint(Scene& scene, const std::string& name, Transform* parent, const RectPlace& place,
                     const std::string& text) {
    engine::Image* bubble = MakePlate(scene, name, parent, place, palette::Accent, 44);
    MakeLabel(scene, "Text", bubble->GetTransform(), RectPlace::Fill(20.0f), text, kBubbleFont,
              palette::White);
    engine::Image* arrow = MakeIcon(scene, "Arrow", bubble->GetTransform(),
                                    {.anchorMin = edge::Bottom,
                                     .anchorMax = edge::Bottom,
                                     .pivot = edge::Top,
                                     .position = {0.0f, -6.0f},
                                     .size = {90.0f, 90.0f}},
                                    Icon::Right, palette::Accent);
    arrow->GetTransform()->SetLocalEulerAngles({0.0f, 0.0f, -90.0f});
    bubble->GetGameObject()->SetActive(false); // the guide shows each hint when its step begins
    return bubble->GetGameObject();
}

} // namespace

GameScreen BuildGameScreen(Scene& scene) {
    const HudLayout& layout = kPortrait;
    GameScreen screen;
    Transform* panel = BuildScreenPanel(scene);

    GameObject* hud = MakeRect(scene, "HUD", panel, RectPlace::Fill());
    screen.hud = hud;
    Transform* top = hud->GetTransform();
    engine::Image* levelPlate = MakePlate(scene, "LevelPlate", top, layout.level, palette::HudPlate, 70);
    screen.stageText = MakeLabel(scene, "StageText", levelPlate->GetTransform(), RectPlace::Fill(), "Level 1",
                                 kLevelFont, palette::White);
    engine::Button* lobby =
        MakeIconButton(scene, "LobbyButton", top, layout.lobby, Icon::City, palette::HudPlate);
    engine::Button* settings =
        MakeIconButton(scene, "SettingButton", top, layout.settings, Icon::Gear, palette::HudPlate);
    screen.topViewBtn =
        MakeIconButton(scene, "TopViewButton", top, layout.topView, Icon::TopView, palette::HudPlate);
    screen.clearBtn = MakeIconButton(scene, "ClearButton", top, layout.clear, Icon::Clear, palette::HudPlate);
    screen.notesToggle = MakeIconToggle(scene, "NotesToggle", top, layout.notes, Icon::Pencil,
                                        palette::HudPlate, palette::Accent);
    screen.undoBtn = MakeButton(scene, "UndoButton", top, layout.undo, "Undo", palette::HudPlate, kToolFont);
    screen.redoBtn = MakeButton(scene, "RedoButton", top, layout.redo, "Redo", palette::HudPlate, kToolFont);
    screen.hintBtn = MakeButton(scene, "HintButton", top, layout.hint, "Hint", palette::HudPlate, kToolFont);
    screen.hintText = MakeLabel(scene, "HintText", top, layout.hintText, "", kHintFont, palette::Ink);
    auto* baseUi = hud->AddComponent<BaseUI>();
    baseUi->_settingBtn = settings;
    baseUi->_lobbyBtn = lobby;

    engine::Image* tray = MakePlate(scene, "Palette", panel, layout.palette, palette::HudPlate, 60, true);
    auto* row = tray->GetGameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    row->SetSpacing(kPaletteSpacing);
    row->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    screen.paletteRoot = tray->GetTransform();
    screen.paletteButtonTemplate = engine::Resources::Load<GameObject>(kPaletteButtonPath);

    // Under the HUD, so a hint still showing goes with it when the city stands.
    Transform* hints = MakeRect(scene, "GuideHints", top, RectPlace::Fill())->GetTransform();
    screen.guideHints[0] =
        MakeHint(scene, "PickHeightHint", hints, layout.pickBubble, "Pick the height 3 below");
    screen.guideHints[1] =
        MakeHint(scene, "TapBoardHint", hints, layout.tapBubble, "Now tap a cell of the block");
    screen.guideHints[2] =
        MakeHint(scene, "TurnViewHint", hints, layout.turnBubble, "Drag to turn the block around");

    engine::Image* banner = MakePlate(scene, "SettleBanner", panel, layout.banner, palette::Accent, 75);
    MakeLabel(scene, "Text", banner->GetTransform(), RectPlace::Fill(), "Solved!", kBannerFont,
              palette::White);
    banner->GetGameObject()->SetActive(false);
    screen.settleBanner = banner->GetGameObject();

    screen.windowRoot = MakeRect(scene, "Windows", panel, RectPlace::Fill())->GetTransform();
    return screen;
}

} // namespace skyline::content

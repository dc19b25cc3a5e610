#include "content/scenes/game_hud.h"

#include "content/scenes/screen_panel.h"
#include "content/templates/ui_templates.h"
#include "content/ui/ui_kit.h"
#include "engine/services/resources.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "game/ui/base_ui.h"

#include <algorithm>
#include <string>

namespace skyline::content {
namespace {

using engine::GameObject;
using engine::Scene;
using engine::Transform;

GameObject* MakeHint(Scene& scene, const std::string& name, Transform* parent, const RectPlace& place,
                     const std::string& text, Icon arrow) {
    engine::Image* bubble = MakePlate(scene, name, parent, place, palette::Accent, 44);
    MakeLabel(scene, "Text", bubble->GetTransform(), RectPlace::Fill(20.0f), text, 50, palette::White);
    MakeIcon(scene, "Arrow", bubble->GetTransform(),
             {{0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 1.0f}, {0.0f, -6.0f}, {90.0f, 90.0f}}, arrow,
             palette::Accent);
    bubble->GetGameObject()->SetActive(false); // the guide shows each hint when its step begins
    return bubble->GetGameObject();
}

} // namespace

GameScreen BuildGameScreen(Scene& scene, int heights) {
    using namespace hud;
    GameScreen screen;
    Transform* panel = BuildScreenPanel(scene);
    screen.panel = panel->GetGameObject()->GetComponent<engine::RectTransform>();

    GameObject* hud = MakeRect(scene, "HUD", panel, RectPlace::Fill());
    screen.hud = hud;
    Transform* top = hud->GetTransform();
    const glm::vec2 button{kButton, kButton};
    // A button anchored at a corner of the panel, `at` in from it.
    const auto corner = [](glm::vec2 anchor, glm::vec2 at, glm::vec2 size) {
        return RectPlace{anchor, anchor, anchor, at, size};
    };
    engine::Image* levelPlate =
        MakePlate(scene, "LevelPlate", top,
                  corner({0.5f, 1.0f}, {0.0f, -(kTopRowY + 5.0f)}, {460.0f, 140.0f}), palette::HudPlate, 70);
    screen.stageText = MakeLabel(scene, "StageText", levelPlate->GetTransform(), RectPlace::Fill(), "Level 1",
                                 76, palette::White);
    engine::Button* lobby =
        MakeIconButton(scene, "LobbyButton", top, corner({0.0f, 1.0f}, {kMargin, -kTopRowY}, button),
                       Icon::City, palette::HudPlate);
    engine::Button* settings =
        MakeIconButton(scene, "SettingButton", top, corner({1.0f, 1.0f}, {-kMargin, -kTopRowY}, button),
                       Icon::Gear, palette::HudPlate);
    screen.topViewBtn =
        MakeIconButton(scene, "TopViewButton", top, corner({0.0f, 0.0f}, {kMargin, kToolRowY}, button),
                       Icon::TopView, palette::HudPlate);
    screen.clearBtn =
        MakeIconButton(scene, "ClearButton", top, corner({1.0f, 0.0f}, {-kMargin, kToolRowY}, button),
                       Icon::Clear, palette::HudPlate);
    // Above the eraser: pencil and eraser are the two tools that change marks, not the view.
    screen.notesToggle =
        MakeIconToggle(scene, "NotesToggle", top, corner({1.0f, 0.0f}, {-kMargin, kUpperToolRowY}, button),
                       Icon::Pencil, palette::HudPlate, palette::Accent);
    const float second = kMargin + kButton + kGap;
    screen.undoBtn = MakeButton(scene, "UndoButton", top, corner({0.0f, 0.0f}, {second, kToolRowY}, button),
                                "Undo", palette::HudPlate, 40);
    screen.redoBtn = MakeButton(scene, "RedoButton", top, corner({1.0f, 0.0f}, {-second, kToolRowY}, button),
                                "Redo", palette::HudPlate, 40);
    screen.hintBtn =
        MakeButton(scene, "HintButton", top, corner({0.5f, 0.0f}, {0.0f, kToolRowY}, {180.0f, kButton}),
                   "Hint", palette::HudPlate, 40);
    // The hint's words on a plate of their own, so they read over any sky and any board, beside the
    // pencil and clear of every button.
    engine::Image* hintPlate = MakePlate(scene, "HintPlate", top,
                                         {{0.0f, 0.0f},
                                          {1.0f, 0.0f},
                                          {0.0f, 0.0f},
                                          {kMargin, kUpperToolRowY},
                                          {-(2.0f * kMargin + kButton + kGap), kHintPlateHeight}},
                                         palette::HintPlate, 36);
    screen.hintPlate = hintPlate->GetGameObject();
    screen.hintText = MakeLabel(scene, "HintText", hintPlate->GetTransform(), RectPlace::Fill(22.0f), "", 38,
                                palette::White);
    screen.hintPlate->SetActive(false);
    auto* baseUi = hud->AddComponent<BaseUI>();
    baseUi->_settingBtn = settings;
    baseUi->_lobbyBtn = lobby;

    // Six buttons of a 5 x 5 board fill the tray; a longer row (a 6 x 6 board's seven) is drawn
    // smaller, the tray keeping its width on the screen.
    constexpr float trayWidth = 1080.0f - kMargin, traySpacing = 14.0f, trayInset = 24.0f;
    const float rowWidth = static_cast<float>(heights) * (kPaletteButtonSize.x + traySpacing) - traySpacing;
    const float trayScale = std::min(1.0f, (trayWidth - trayInset) / rowWidth);
    engine::Image* tray = MakePlate(
        scene, "Palette", panel,
        {{0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, kPaletteY}, {trayWidth / trayScale, kPaletteHeight}},
        palette::HudPlate, 60, true);
    tray->GetTransform()->SetLocalScale(glm::vec3(trayScale, trayScale, 1.0f));
    auto* row = tray->GetGameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    row->SetSpacing(traySpacing);
    row->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    screen.paletteRoot = tray->GetTransform();
    screen.paletteButtonTemplate = engine::Resources::Load<GameObject>(kPaletteButtonPath);

    // Under the HUD, so a hint still showing goes with it when the city stands.
    Transform* hints = MakeRect(scene, "GuideHints", top, RectPlace::Fill())->GetTransform();
    screen.guideHints[0] =
        MakeHint(scene, "PickHeightHint", hints,
                 {{0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 400.0f}, {860.0f, 130.0f}},
                 "Pick the height 3 below", Icon::Right);
    screen.guideHints[1] =
        MakeHint(scene, "TapBoardHint", hints,
                 {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 520.0f}, {860.0f, 130.0f}},
                 "Now tap a cell of the block", Icon::Right);
    screen.guideHints[2] =
        MakeHint(scene, "TurnViewHint", hints,
                 {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 520.0f}, {860.0f, 130.0f}},
                 "Drag to turn the block around", Icon::Right);
    for (GameObject* hint : screen.guideHints) {
        // The arrows point down at what the hint is about.
        hint->GetTransform()->Find("Arrow")->SetLocalEulerAngles({0.0f, 0.0f, -90.0f});
    }

    engine::Image* banner = MakePlate(
        scene, "SettleBanner", panel,
        {{0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -230.0f}, {760.0f, 150.0f}}, palette::Accent, 75);
    MakeLabel(scene, "Text", banner->GetTransform(), RectPlace::Fill(), "Solved!", 72, palette::White);
    banner->GetGameObject()->SetActive(false);
    screen.settleBanner = banner->GetGameObject();

    screen.windowRoot = MakeRect(scene, "Windows", panel, RectPlace::Fill())->GetTransform();
    return screen;
}

} // namespace skyline::content

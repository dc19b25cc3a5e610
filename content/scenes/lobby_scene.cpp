#include "content/scenes/lobby_scene.h"

#include "content/city_kit.h"
#include "content/scenes/screen_panel.h"
#include "content/scenes/theme_light.h"
#include "content/templates/lobby_templates.h"
#include "content/themes/theme.h"
#include "content/ui/ui_kit.h"
#include "engine/core/instantiate.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/services/resources.h"
#include "game/lobby/block_chooser.h"
#include "game/lobby/lobby.h"
#include "game/lobby/lobby_bg_player.h"
#include "game/lobby/lobby_keys.h"
#include "game/lobby/lobby_sky.h"
#include "game/lobby/stage_preview_item.h"
#include "game/ui/escape_key.h"
#include "game/ui/shape_place.h"
#include "game/ui/window_manager.h"

#include <array>
#include <string>

namespace skyline::content {
namespace {

using engine::GameObject;
using engine::Scene;
using engine::Transform;

// Handed to Lobby as its interval, in world units: at 9, neighbouring previews four steps apart
// would be 36 units from each other.
constexpr float PreviewSpacing = 9.0f;

// The texts of the stage in focus sit on a dark, nearly opaque plate, so they read on every theme's
// sky and over the clouds passing behind: under the row on a tall screen, in the top-left corner
// above it on a wide one.
constexpr glm::vec2 kInfoPlate{940.0f, 400.0f};
constexpr RectPlace kInfoTall = RectPlace::Pinned(edge::Bottom, {0.0f, 430.0f}, kInfoPlate);
constexpr RectPlace kInfoWide = RectPlace::Pinned(edge::TopLeft, {40.0f, -40.0f}, {760.0f, kInfoPlate.y});
constexpr glm::vec2 kHeadingPlate{640.0f, 140.0f};
constexpr glm::vec2 kPlayButton{520.0f, 200.0f};
constexpr float kStarSide = 80.0f;
constexpr glm::vec4 kGold{1.0f, 0.80f, 0.22f, 1.0f};
constexpr glm::vec4 kStarSlot{1.0f, 1.0f, 1.0f, 0.25f};

template <class Widget> Widget* ByShape(Widget* widget, const RectPlace& tall, const RectPlace& wide) {
    auto* place = widget->GetGameObject()->template AddComponent<ShapePlace>();
    place->tall = tall;
    place->wide = wide;
    return widget;
}

// A text across the info plate, `top` down from its top edge.
RectPlace InfoLine(float top, float height) {
    return {edge::TopLeft, edge::TopRight, edge::Top, {0.0f, -top}, {-40.0f, height}};
}

// Copies a background effect and leaves it switched off. Returns null if the path is not
// registered, and the caller then leaves it out of the player's list.
GameObject* Effect(const char* path, Transform* parent) {
    const GameObject* prefab = engine::Resources::Load<GameObject>(path);
    GameObject* copy = prefab ? engine::Instantiate(*prefab, parent) : nullptr;
    if (copy) {
        copy->SetActive(false); // the background player shows one at a time
    }
    return copy;
}

// Generated blocks: on a tall screen "Daily" and the row switch under the heading with the streak
// below them, and the endless choice along the bottom under the play button; on a wide one the same
// under the heading in the top-right corner, and the endless choice in a column in the bottom-right.
constexpr glm::vec2 kTopButton{380.0f, 130.0f};
constexpr RectPlace kDailyTall = RectPlace::Pinned(edge::TopLeft, {40.0f, -220.0f}, kTopButton);
constexpr RectPlace kDailyWide = RectPlace::Pinned(edge::TopRight, {-440.0f, -210.0f}, {300.0f, 130.0f});
constexpr RectPlace kRowTall = RectPlace::Pinned(edge::TopRight, {-40.0f, -220.0f}, kTopButton);
constexpr RectPlace kRowWide = RectPlace::Pinned(edge::TopRight, {-40.0f, -210.0f}, {380.0f, 130.0f});
constexpr RectPlace kStatusTall = RectPlace::Pinned(edge::Top, {0.0f, -370.0f}, {700.0f, 80.0f});
constexpr RectPlace kStatusWide = RectPlace::Pinned(edge::TopRight, {-40.0f, -360.0f}, {700.0f, 80.0f});
// The endless row: size, grade and the button, left to right.
constexpr std::array<glm::vec2, 3> kChoiceButtons{{{240.0f, 140.0f}, {340.0f, 140.0f}, {300.0f, 140.0f}}};
constexpr std::array<RectPlace, 3> kChoiceTall{{
    RectPlace::Pinned(edge::Bottom, {-330.0f, 40.0f}, kChoiceButtons[0]),
    RectPlace::Pinned(edge::Bottom, {-30.0f, 40.0f}, kChoiceButtons[1]),
    RectPlace::Pinned(edge::Bottom, {330.0f, 40.0f}, kChoiceButtons[2]),
}};
// On a wide screen a column in the bottom-right corner, clear of the play button and the arrow.
constexpr glm::vec2 kChoiceWideButton{340.0f, 110.0f};
constexpr std::array<RectPlace, 3> kChoiceWide{{
    RectPlace::Pinned(edge::BottomRight, {-40.0f, 310.0f}, kChoiceWideButton),
    RectPlace::Pinned(edge::BottomRight, {-40.0f, 185.0f}, kChoiceWideButton),
    RectPlace::Pinned(edge::BottomRight, {-40.0f, 60.0f}, kChoiceWideButton),
}};

engine::Button* ChoiceButton(Scene& scene, const std::string& name, Transform* panel, int slot,
                             const std::string& label, glm::vec4 colour) {
    const auto i = static_cast<std::size_t>(slot);
    return ByShape(MakeButton(scene, name, panel, kChoiceTall[i], label, colour, 56), kChoiceTall[i],
                   kChoiceWide[i]);
}

void BuildBlockButtons(Scene& scene, Transform* panel) {
    auto* blocks = scene.CreateGameObject("Blocks")->AddComponent<BlockChooser>();
    blocks->_dailyBtn =
        ByShape(MakeButton(scene, "DailyButton", panel, kDailyTall, "Daily", palette::Accent, 64), kDailyTall,
                kDailyWide);
    engine::Image* status =
        ByShape(MakePlate(scene, "BlocksStatus", panel, kStatusTall, palette::HintPlate, 40), kStatusTall,
                kStatusWide);
    blocks->_statusText =
        MakeLabel(scene, "StatusText", status->GetTransform(), RectPlace::Fill(), "", 44, palette::White);
    blocks->_sizeBtn = ChoiceButton(scene, "SizeButton", panel, 0, "5 x 5", palette::HudPlate);
    blocks->_sizeText = blocks->_sizeBtn->GetGameObject()->GetComponentInChildren<engine::Text>();
    blocks->_gradeBtn = ChoiceButton(scene, "GradeButton", panel, 1, "Orderings", palette::HudPlate);
    blocks->_gradeText = blocks->_gradeBtn->GetGameObject()->GetComponentInChildren<engine::Text>();
    blocks->_endlessBtn = ChoiceButton(scene, "EndlessButton", panel, 2, "Endless", palette::Accent);
}

// The camera slides along the row of cities; the clouds and the light sweep ride with it. Made
// before the sun, so a light sweep that is showing is the first light of the scene and lights it.
engine::Camera* MakeLobbyCamera(Scene& scene, const Theme& look) {
    GameObject* cameraObject = scene.CreateGameObject("Main Camera");
    cameraObject->SetTag(engine::Camera::kMainCameraTag);
    // Far enough back that a 5 x 5 city takes about two thirds of a portrait screen's width and
    // stands clear of the texts under it; nearer, a miniature ran under the arrows and "Level N".
    cameraObject->GetTransform()->SetPosition({0.0f, 11.5f, -16.0f});
    cameraObject->GetTransform()->LookAt(glm::vec3(0.0f, 0.2f, 0.0f));
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetFieldOfView(50.0f);
    camera->SetBackgroundColor(glm::vec4(look.sky, 1.0f));

    GameObject* background = scene.CreateGameObject("Background");
    background->GetTransform()->SetPosition({0.0f, -3.0f, 16.0f});
    background->GetTransform()->SetParent(cameraObject->GetTransform(), true);
    auto* player = background->AddComponent<LobbyBgPlayer>();
    if (GameObject* clouds = Effect(kCloudsEffectPath, background->GetTransform())) {
        player->_bgEffectCells.push_back({clouds, 12.0f});
    }
    if (GameObject* glow = Effect(kLightEffectPath, background->GetTransform())) {
        player->_bgEffectCells.push_back({glow, 8.0f});
    }
    return camera;
}

// The sky and the sun follow the stage in front of the camera.
void MakeLobbySun(Scene& scene, const Theme& look, engine::Camera* camera) {
    GameObject* sun = scene.CreateGameObject("Sun");
    sun->GetTransform()->SetEulerAngles({50.0f, 35.0f, 0.0f});
    auto* light = sun->AddComponent<engine::Light>();
    ApplyLight(*light, ThemeLight(look));
    auto* sky = sun->AddComponent<LobbySky>();
    sky->_camera = camera;
    sky->_sun = light;
    sky->_interval = PreviewSpacing;
    for (const Theme& theme : Themes()) {
        sky->_looks.push_back(ThemeLight(theme));
    }
}

// The texts of the stage in focus and its best stars, on their plate.
struct InfoPlate {
    engine::Text* level = nullptr;
    engine::Text* name = nullptr;
    engine::Text* best = nullptr;
    GameObject* stars = nullptr;
    std::vector<engine::Ref<GameObject>> starMarks;
};

InfoPlate BuildInfoPlate(Scene& scene, Transform* panel) {
    engine::Image* plate =
        ByShape(MakePlate(scene, "Info", panel, kInfoTall, palette::HintPlate, 50), kInfoTall, kInfoWide);
    Transform* on = plate->GetTransform();
    InfoPlate info;
    info.level = MakeLabel(scene, "StageText", on, InfoLine(15.0f, 110.0f), "Level 1", 88, palette::White);
    info.name = MakeLabel(scene, "ThemeText", on, InfoLine(125.0f, 80.0f), "", 56, palette::White);
    info.best = MakeLabel(scene, "BestText", on, InfoLine(210.0f, 70.0f), "", 46, palette::White);
    info.stars = MakeRect(scene, "Stars", on, InfoLine(290.0f, kStarSide));
    for (int i = 0; i < 3; ++i) {
        engine::Image* slot = MakeIcon(
            scene, "StarSlot" + std::to_string(i), info.stars->GetTransform(),
            RectPlace::At(edge::Centre, {(float(i) - 1.0f) * 1.2f * kStarSide, 0.0f}, glm::vec2(kStarSide)),
            Icon::Star, kStarSlot);
        info.starMarks.emplace_back(MakeIcon(scene, "Star", slot->GetTransform(),
                                             RectPlace::At(edge::Centre, {0, 0}, glm::vec2(kStarSide)),
                                             Icon::Star, kGold)
                                        ->GetGameObject());
    }
    return info;
}

} // namespace

void BuildLobbyScene(Scene& scene) {
    const Theme& look = Themes().front();
    engine::Camera* camera = MakeLobbyCamera(scene, look);
    MakeLobbySun(scene, look, camera);

    GameObject* previews = scene.CreateGameObject("Previews");

    Transform* panel = BuildScreenPanel(scene);
    InfoPlate info = BuildInfoPlate(scene, panel);
    engine::Button* last =
        MakeIconButton(scene, "LastButton", panel,
                       {{0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.5f}, {40.0f, 0.0f}, {150.0f, 190.0f}},
                       Icon::Left, palette::HudPlate);
    engine::Button* next =
        MakeIconButton(scene, "NextButton", panel,
                       {{1.0f, 0.5f}, {1.0f, 0.5f}, {1.0f, 0.5f}, {-40.0f, 0.0f}, {150.0f, 190.0f}},
                       Icon::Right, palette::HudPlate);
    engine::Button* play = ByShape(MakeButton(scene, "PlayButton", panel,
                                              RectPlace::Pinned(edge::Bottom, {0.0f, 200.0f}, kPlayButton),
                                              "Play", palette::Accent, 90),
                                   RectPlace::Pinned(edge::Bottom, {0.0f, 200.0f}, kPlayButton),
                                   RectPlace::Pinned(edge::Bottom, {0.0f, 60.0f}, kPlayButton));
    MakeIcon(scene, "PlayIcon", play->GetTransform(),
             {{0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.5f}, {50.0f, 0.0f}, {100.0f, 100.0f}}, Icon::Play,
             palette::White);
    engine::Image* heading = ByShape(MakePlate(scene, "HeadingPlate", panel,
                                               RectPlace::Pinned(edge::Top, {0.0f, -50.0f}, kHeadingPlate),
                                               palette::HintPlate, 50),
                                     RectPlace::Pinned(edge::Top, {0.0f, -50.0f}, kHeadingPlate),
                                     RectPlace::Pinned(edge::TopRight, {-40.0f, -40.0f}, kHeadingPlate));
    engine::Text* headingText = MakeLabel(scene, "Heading", heading->GetTransform(), RectPlace::Fill(),
                                          "Your cities", 80, palette::White);
    engine::Button* row =
        ByShape(MakeButton(scene, "RowButton", panel, kRowTall, "Daily cities", palette::HudPlate, 56),
                kRowTall, kRowWide);
    BuildBlockButtons(scene, panel);

    GameObject* controller = scene.CreateGameObject("Lobby");
    auto* lobby = controller->AddComponent<Lobby>();
    lobby->_nextBtn = next;
    lobby->_lastBtn = last;
    lobby->_playBtn = play;
    lobby->_stagetext = info.level;
    lobby->_ThemeText = info.name;
    lobby->_previewItemRoot = previews->GetTransform();
    lobby->_previewTemplate = engine::Resources::Load<GameObject>(kPreviewTemplatePath);
    lobby->_interval = PreviewSpacing;
    lobby->_camera = camera;
    lobby->_bestText = info.best;
    lobby->_panel = engine::RequireRectTransform(*panel->GetGameObject());
    lobby->_starRow = info.stars;
    lobby->_starMarks = std::move(info.starMarks);
    lobby->_rowBtn = row;
    lobby->_rowText = row->GetGameObject()->GetComponentInChildren<engine::Text>();
    lobby->_headingText = headingText;

    // Escape asks before it quits, here as in play.
    auto* windows = controller->AddComponent<WindowManager>();
    windows->_windowRoot = MakeRect(scene, "Windows", panel, RectPlace::Fill())->GetTransform();
    lobby->_windowManager = windows;
    controller->AddComponent<EscapeKey>()->_windowManager = windows;
    auto* keys = controller->AddComponent<LobbyKeys>();
    keys->_lobby = lobby;
    keys->_windowManager = windows;
}

} // namespace skyline::content

#include "content/scenes/lobby_scene.h"

#include "content/city_kit.h"
#include "content/scenes/screen_panel.h"
#include "content/templates/lobby_templates.h"
#include "content/themes/theme.h"
#include "content/ui/ui_kit.h"
#include "engine/core/instantiate.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/services/resources.h"
#include "game/lobby/lobby.h"
#include "game/lobby/lobby_bg_player.h"
#include "game/lobby/lobby_keys.h"
#include "game/lobby/stage_preview_item.h"
#include "game/ui/escape_key.h"
#include "game/ui/window_manager.h"

namespace skyline::content {
namespace {

using engine::GameObject;
using engine::Scene;
using engine::Transform;

constexpr float PreviewSpacing = 9.0f;

GameObject* Effect(const char* path, Transform* parent) {
    const GameObject* prefab = engine::Resources::Load<GameObject>(path);
    GameObject* copy = prefab ? engine::Instantiate(*prefab, parent) : nullptr;
    if (copy) {
        copy->SetActive(false); // the background player shows one at a time
    }
    return copy;
}

} // namespace

void BuildLobbyScene(Scene& scene) {
    const Theme& look = Themes().front();

    GameObject* cameraObject = scene.CreateGameObject("Main Camera");
    cameraObject->SetTag(engine::Camera::kMainCameraTag);
    // Far enough back that a 5 x 5 city takes about two thirds of a portrait screen's width and
    // stands clear of the texts under it; nearer, a miniature ran under the arrows and "Level N".
    cameraObject->GetTransform()->SetPosition({0.0f, 11.5f, -16.0f});
    cameraObject->GetTransform()->LookAt(glm::vec3(0.0f, 0.2f, 0.0f));
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetFieldOfView(50.0f);
    camera->SetBackgroundColor(glm::vec4(look.sky, 1.0f));

    // The background rides with the camera as it slides along the row; made before the sun, so a
    // light sweep that is showing is the first light of the scene and lights it.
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

    GameObject* sun = scene.CreateGameObject("Sun");
    sun->GetTransform()->SetEulerAngles({50.0f, 35.0f, 0.0f});
    auto* light = sun->AddComponent<engine::Light>();
    light->SetColor({1.0f, 0.95f, 0.85f});
    light->SetAmbient({0.55f, 0.65f, 0.80f}, {0.35f, 0.30f, 0.25f});

    GameObject* previews = scene.CreateGameObject("Previews");

    Transform* panel = BuildScreenPanel(scene);
    engine::Text* level =
        MakeLabel(scene, "StageText", panel,
                  {{0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 720.0f}, {800.0f, 130.0f}}, "Level 1", 96,
                  palette::Ink);
    engine::Text* name = MakeLabel(
        scene, "ThemeText", panel,
        {{0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 620.0f}, {900.0f, 100.0f}}, "", 62, palette::Ink);
    engine::Text* best = MakeLabel(
        scene, "BestText", panel, {{0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 540.0f}, {900.0f, 80.0f}},
        "", 50, palette::Calm);
    engine::Button* last =
        MakeIconButton(scene, "LastButton", panel,
                       {{0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.5f}, {40.0f, 0.0f}, {150.0f, 190.0f}},
                       Icon::Left, palette::HudPlate);
    engine::Button* next =
        MakeIconButton(scene, "NextButton", panel,
                       {{1.0f, 0.5f}, {1.0f, 0.5f}, {1.0f, 0.5f}, {-40.0f, 0.0f}, {150.0f, 190.0f}},
                       Icon::Right, palette::HudPlate);
    engine::Button* play =
        MakeButton(scene, "PlayButton", panel,
                   {{0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 300.0f}, {520.0f, 200.0f}}, "Play",
                   palette::Accent, 90);
    MakeIcon(scene, "PlayIcon", play->GetTransform(),
             {{0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.5f}, {50.0f, 0.0f}, {100.0f, 100.0f}}, Icon::Play,
             palette::White);
    MakeLabel(scene, "Heading", panel,
              {{0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -60.0f}, {900.0f, 140.0f}}, "Your cities", 96,
              palette::Ink);

    GameObject* controller = scene.CreateGameObject("Lobby");
    auto* lobby = controller->AddComponent<Lobby>();
    lobby->_nextBtn = next;
    lobby->_lastBtn = last;
    lobby->_playBtn = play;
    lobby->_stagetext = level;
    lobby->_ThemeText = name;
    lobby->_previewItemRoot = previews->GetTransform();
    lobby->_previewTemplate = engine::Resources::Load<GameObject>(kPreviewTemplatePath);
    lobby->_interval = PreviewSpacing;
    lobby->_camera = camera;
    lobby->_bestText = best;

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

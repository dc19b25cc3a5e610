/*
 * Puts together the start screen and hands its pieces to LoadSceneDirector, which takes over once
 * the scene runs. The data manager's object comes before the screen and the director. The director
 * is made last because its fields are plain pointers to objects that must already exist, and the
 * scene to move on to is copied into it from the settings.
 */
#include "content/scenes/boot_scene.h"

#include "content/scenes/data_manager_object.h"
#include "content/scenes/screen_panel.h"
#include "content/ui/ui_kit.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "game/flow/load_scene_director.h"

namespace skyline::content {

void BuildBootScene(engine::Scene& scene, const BootSettings& settings) {
    engine::GameObject* camera = scene.CreateGameObject("Main Camera");
    camera->SetTag(engine::Camera::kMainCameraTag);
    camera->AddComponent<engine::Camera>()->SetBackgroundColor({0.56f, 0.78f, 0.92f, 1.0f});

    BuildDataManagerObject(scene);

    engine::Transform* panel = BuildScreenPanel(scene);
    engine::Text* title =
        MakeLabel(scene, "Title", panel, RectPlace::At({0.5f, 0.5f}, {0.0f, 320.0f}, {1000.0f, 260.0f}),
                  LoadSceneDirector::GameName, 200, palette::White);
    MakeLabel(scene, "Subtitle", panel, RectPlace::At({0.5f, 0.5f}, {0.0f, 150.0f}, {1000.0f, 100.0f}),
              "Build the block. Read the signs.", 58, palette::Ink);
    engine::Image* indicator =
        MakeIcon(scene, "Loading", panel, RectPlace::At({0.5f, 0.5f}, {0.0f, -200.0f}, {150.0f, 150.0f}),
                 Icon::Gear, palette::White);

    engine::Image* errorPanel =
        MakePlate(scene, "TableError", panel, RectPlace::At({0.5f, 0.5f}, {0.0f, -330.0f}, {1000.0f, 760.0f}),
                  palette::Paper, 56, true);
    // Stretched over the plate: the negative size takes 100 off its width of 1000 and 260 off its
    // height of 760, leaving 900 x 500. Raised by 80, the text ends 210 above the plate's bottom
    // edge, clear of Quit, which reaches up to 190.
    engine::Text* reason =
        MakeLabel(scene, "Reason", errorPanel->GetTransform(),
                  {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 80.0f}, {-100.0f, -260.0f}}, "", 36,
                  palette::Ink, engine::TextAnchor::UpperLeft);
    engine::Button* quit =
        MakeButton(scene, "Quit", errorPanel->GetTransform(),
                   {{0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 50.0f}, {420.0f, 140.0f}}, "Quit",
                   palette::Accent, 64);
    // Switched off after its children are made; they go hidden and shown with it.
    errorPanel->GetGameObject()->SetActive(false);

    engine::GameObject* directorObject = scene.CreateGameObject("LoadSceneDirector");
    auto* director = directorObject->AddComponent<LoadSceneDirector>();
    director->_titleText = title;
    director->_loadingIndicator = indicator->GetTransform();
    director->_errorPanel = errorPanel->GetGameObject();
    director->_errorText = reason;
    director->_quitBtn = quit;
    director->_nextScene = settings.nextScene;
}

} // namespace skyline::content

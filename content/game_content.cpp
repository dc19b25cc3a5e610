/*
 * Fills the runtime with content in one call: resources, then the UI and lobby templates, then the
 * scene builders.
 */
#include "content/game_content.h"

#include "content/register_resources.h"
#include "content/scenes/game_scene.h"
#include "content/scenes/lobby_scene.h"
#include "content/templates/lobby_templates.h"
#include "content/templates/ui_templates.h"
#include "game/flow/game_mgr.h"

namespace skyline::content {

void RegisterGameContent(engine::Runtime& runtime, const BootSettings& boot) {
    RegisterContentResources();
    RegisterUiTemplates();
    RegisterLobbyTemplates();
    engine::SceneManager& scenes = runtime.Scenes();
    // The settings are copied into the lambda, since the builder may run after the caller's boot
    // is gone.
    scenes.RegisterScene(BootScene, [boot](engine::Scene& scene) { BuildBootScene(scene, boot); });
    scenes.RegisterScene(GameMgr::GameScene, BuildGameScene);
    scenes.RegisterScene(GameMgr::LobbyScene, BuildLobbyScene);
}

} // namespace skyline::content

/*
 * Applies the parsed options to a runtime before its first scene loads: the safe area, then the
 * content, then the hooks for a chosen stage or block.
 */
#include "app/game_boot.h"

#include "app/start_block.h"
#include "app/test_stage.h"
#include "content/game_content.h"
#include "engine/core/runtime.h"
#include "engine/input/screen.h"
#include "engine/services/player_prefs.h"

namespace skyline {

void BootGame(engine::Runtime& runtime, const AppOptions& options) {
    if (options.safeArea) {
        const auto& a = *options.safeArea;
        engine::Screen::SetSafeArea({a.x, a.y, a.width, a.height});
    }
    content::BootSettings boot;
    // Without --scene, the default in BootSettings stands.
    if (options.scene) {
        boot.nextScene = *options.scene;
    }
    content::RegisterGameContent(runtime, boot);
    runtime.AddQuitHandler([] { engine::PlayerPrefs::Save(); });
    if (options.stage) {
        ApplyTestStage(runtime, *options.stage);
    }
    ApplyStartBlock(runtime, options);
}

} // namespace skyline

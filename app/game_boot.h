// What every backend (headless, window, browser page) does before the first scene.
#pragma once

#include "app/app_options.h"

namespace engine {
class Runtime;
}

namespace skyline {

// The safe area of --safe-area, the game's content and scenes, saving progress on quit, the test
// stage of --stage and the generated block of --daily or --endless.
void BootGame(engine::Runtime& runtime, const AppOptions& options);

} // namespace skyline

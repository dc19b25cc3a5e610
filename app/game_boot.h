// What every backend (headless, window, browser page) does before the first scene.
#pragma once

#include "app/app_options.h"

namespace engine {
class Runtime;
}

namespace skyline {

// The safe area of --safe-area, the game's content and scenes, saving progress on quit, and the
// test stage of --stage.
void BootGame(engine::Runtime& runtime, const AppOptions& options);

} // namespace skyline

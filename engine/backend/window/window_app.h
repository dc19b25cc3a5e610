// The game in a window: what app/main.cpp runs when it is not headless.
#pragma once

#include "engine/backend/window/window_settings.h"

#include <filesystem>
#include <functional>
#include <optional>

namespace engine {
class Runtime;
}

namespace engine::window {

class WindowWorld;

struct WindowAppOptions {
    WindowSettings settings;
    // Renders `frames` frames (at least one) with the fixed time step, writes the last as this PNG
    // and exits: works the same under SDL_VIDEODRIVER=offscreen and in a window.
    std::optional<std::filesystem::path> screenshot;
    // Above 0: run this many fixed-step frames and exit, also without a screenshot.
    int frames = 0;
    // When set, it runs the frames instead (a script) once the first scene is loaded, and its
    // result is the exit code; the quit handlers run after it.
    std::function<int(WindowWorld&)> drive;
};

// Opens the window world, lets `boot` set the runtime up (register scenes, add quit handlers, set
// a safe area), loads the first registered scene (the showcase scene when none is), runs, and
// quits cleanly (quit handlers, scenes torn down). The process exit code: 0, or 1 when no window
// could be opened or the screenshot could not be written.
[[nodiscard]] int RunWindowApp(const WindowAppOptions& options,
                               const std::function<void(Runtime&)>& boot = {});

} // namespace engine::window

// How the window backend starts: the window, the debug overlay, the font.
#pragma once

#include "engine/backend/window/font.h"
#include "engine/backend/window/gl_window.h"

#include <string>

namespace engine::window {

struct WindowSettings {
    WindowOptions window;
    bool debugOverlay = false; // shown from the start (F1 toggles it)
    std::string fontPath = kDefaultFontPath;
    // Escape ends the run at once. A game that asks before quitting turns this off and reads
    // Escape from Input like any other key.
    bool escapeQuits = true;
};

} // namespace engine::window

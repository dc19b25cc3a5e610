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
};

} // namespace engine::window

// The SDL window and its OpenGL 3.3 core context. Under SDL_VIDEODRIVER=offscreen the same code gets
// an EGL context on Mesa with no display, so tests and screenshots need no X server.
#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <string>

struct SDL_Window;

namespace engine::window {

struct WindowOptions {
    std::string title; // the app names its window
    int width = 540;   // a phone's 1080 x 2340 at half size
    int height = 1170;
    bool fullscreen = false;
    bool resizable = true;
};

class GlWindow {
public:
    // Opens the window and makes its context current; nullptr (with one log line) when SDL's video
    // or a 3.3 core context is not available.
    [[nodiscard]] static std::unique_ptr<GlWindow> Open(const WindowOptions& options);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    [[nodiscard]] SDL_Window* Handle() const { return _window; }
    [[nodiscard]] void* Context() const { return _context; }

    // Size of the drawable in pixels: what the renderer, the screen and the pointer use.
    [[nodiscard]] glm::ivec2 DrawableSize() const;
    // Size in window coordinates, the units of SDL's mouse events.
    [[nodiscard]] glm::ivec2 WindowSize() const;
    // Drawable pixels per window unit (2 on a high-DPI display), per axis.
    [[nodiscard]] glm::vec2 PixelScale() const;

    // False under SDL's offscreen driver, whose window is never shown: its frames are only read back.
    [[nodiscard]] bool Shown() const { return _shown; }

    [[nodiscard]] const std::string& GlVersion() const { return _glVersion; }
    [[nodiscard]] const std::string& GlRenderer() const { return _glRenderer; }

    void Swap();

private:
    GlWindow() = default;

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    std::string _glVersion;
    std::string _glRenderer;
    bool _shown = true;
};

} // namespace engine::window

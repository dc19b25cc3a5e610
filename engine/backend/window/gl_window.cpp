#include "engine/backend/window/gl_window.h"

#include "engine/backend/window/gl.h"
#include "engine/core/log.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace engine::window {
namespace {

// SDL unloads the GL driver when its last window closes. Mesa's driver keeps allocations for the
// life of the process, which then point into unmapped code (leak checkers report them as leaks of
// an unknown module), and the next window would load and compile it all again. So the driver
// libraries in use stay loaded until the process ends.
void KeepGlDriverLoaded() {
    std::vector<std::string> loaded;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            std::string_view name = info->dlpi_name != nullptr ? info->dlpi_name : "";
            if (name.find("_dri.so") != std::string_view::npos ||
                name.find("_mesa.so") != std::string_view::npos) {
                static_cast<std::vector<std::string>*>(data)->emplace_back(name);
            }
            return 0;
        },
        &loaded);
    for (const std::string& library : loaded) {
        // Takes one more reference to a library already loaded: it is never unloaded.
        dlopen(library.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

} // namespace

std::unique_ptr<GlWindow> GlWindow::Open(const WindowOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        LogError(std::string("WINDOW: SDL video failed to start: ") + SDL_GetError());
        return nullptr;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Depth and multisampling live in the renderer's own framebuffers, so the window's needs neither.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) {
        flags |= SDL_WINDOW_RESIZABLE;
    }
    if (options.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    std::unique_ptr<GlWindow> window(new GlWindow());
    window->_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       options.width, options.height, flags);
    if (window->_window == nullptr) {
        LogError(std::string("WINDOW: could not open a window: ") + SDL_GetError());
        return nullptr;
    }
    window->_context = SDL_GL_CreateContext(window->_window);
    if (window->_context == nullptr) {
        LogError(std::string("WINDOW: no OpenGL 3.3 core context: ") + SDL_GetError());
        return nullptr;
    }
    SDL_GL_MakeCurrent(window->_window, window->_context);
    KeepGlDriverLoaded();
    // Frames are paced by the display where there is one; the offscreen driver ignores this.
    SDL_GL_SetSwapInterval(1);
    // Larger frames than the driver's buffers hold would draw nothing, or fail in the driver.
    GLint maxRenderbuffer = 0;
    GLint maxViewport[2] = {0, 0};
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxRenderbuffer);
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, maxViewport);
    const glm::ivec2 most(std::min(maxRenderbuffer, maxViewport[0]),
                          std::min(maxRenderbuffer, maxViewport[1]));
    const glm::ivec2 drawable = window->DrawableSize();
    if (drawable.x > most.x || drawable.y > most.y) {
        LogError("WINDOW: a frame of " + std::to_string(drawable.x) + " x " + std::to_string(drawable.y) +
                 " pixels is more than this OpenGL driver can draw (at most " + std::to_string(most.x) +
                 " x " + std::to_string(most.y) + "); ask for a smaller --window");
        return nullptr;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    window->_shown = driver == nullptr || std::string_view(driver) != "offscreen";
    window->_glVersion = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    window->_glRenderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return window;
}

GlWindow::~GlWindow() {
    if (_context != nullptr) {
        SDL_GL_DeleteContext(_context);
    }
    if (_window != nullptr) {
        SDL_DestroyWindow(_window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 GlWindow::DrawableSize() const {
    glm::ivec2 size{0};
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    return size;
}

glm::ivec2 GlWindow::WindowSize() const {
    glm::ivec2 size{0};
    SDL_GetWindowSize(_window, &size.x, &size.y);
    return size;
}

glm::vec2 GlWindow::PixelScale() const {
    glm::vec2 window = WindowSize();
    glm::vec2 drawable = DrawableSize();
    if (window.x <= 0 || window.y <= 0) {
        return glm::vec2(1.0f);
    }
    return drawable / window;
}

void GlWindow::Swap() { SDL_GL_SwapWindow(_window); }

} // namespace engine::window

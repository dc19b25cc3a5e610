// The web backend: the same runtime and frame order as the other backends, in a browser page. The
// browser's animation frames drive it; it draws with WebGL 2 through the window backend's
// renderer, takes the page's mouse, touch and keys, plays sound through OpenAL (Web Audio),
// vibrates through navigator.vibrate where the browser has it, fits the canvas to its CSS size at
// the page's device pixel ratio (at most 2: see page_geometry.h) and reads the screen's safe area
// from the page's CSS safe-area insets.
//
// Progress lives in a folder the page keeps in IndexedDB (persistent_folder.js). Every tab of the
// page has that folder in memory, so one tab at a time may write it back: the first holds a Web
// Lock on it for its life, and a tab opened beside it plays read-only, as a second native game on
// a held data home does. The writer copies the game's own files (kUserDataFiles) there after every
// save of the preference store and when the page is hidden, and never deletes a stored file.
//
// A frame (Step):
//   1. the canvas's size and safe area into Screen, pointer events into the runtime's input, then
//      the pointer input code injected (a script);
//   2-7. the runtime's frame;
//   8. in the render phase, unless the frame is stepped undrawn: the scene and its canvases drawn
//      and shown on the canvas.
#pragma once

#include "engine/backend/web/openal_mixer.h"
#include "engine/backend/web/page_input.h"
#include "engine/backend/window/draw_list.h"
#include "engine/backend/window/font.h"
#include "engine/backend/window/renderer.h"
#include "engine/core/runtime.h"
#include "engine/input/pointer_queue.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace engine::web {

// The folder kept in IndexedDB; the page mounts it and reads it back before the program starts.
inline constexpr const char* kPersistentFolder = "/persist";

struct WebSettings {
    std::string canvas = "#canvas"; // CSS selector of the page's canvas
    std::string fontPath = "/fonts/DejaVuSans.ttf";
};

class WebWorld {
public:
    static constexpr float kFixedDelta = 1.0f / 60.0f;

    // Makes the WebGL 2 context, the renderer, sound and the runtime. nullptr, with a log line and
    // `problem` in a player's words, when the page has no WebGL 2, loses it at once or cannot
    // start the renderer on it.
    [[nodiscard]] static std::unique_ptr<WebWorld> Open(const WebSettings& settings, std::string& problem);
    ~WebWorld();
    WebWorld(const WebWorld&) = delete;
    WebWorld& operator=(const WebWorld&) = delete;

    [[nodiscard]] Runtime& GetRuntime() { return *_runtime; }

    // One frame that lasted deltaTime seconds. Undrawn, it runs every phase but the drawing: a page
    // shows only what is drawn last before it yields, so frames stepped in a row by code draw once.
    void Step(float deltaTime = kFixedDelta, bool draw = true);
    // Draws the scene as it stands and shows it (after undrawn steps).
    void Draw();
    // From now on the browser's animation frames step the game in real time, until Drive.
    void RunOnAnimationFrames();
    // Code steps the frames from now on (a script); the animation frames no longer do.
    void Drive() { _driven = true; }
    [[nodiscard]] bool Driven() const { return _driven; }

    // Pointer input from code (a script), applied after the page's own of the next frame.
    [[nodiscard]] PointerQueue& InjectedPointer() { return _injected; }
    // The last frame drawn, as a PNG in the page's file system.
    bool SaveScreenshot(const std::filesystem::path& path) const;

    [[nodiscard]] window::Renderer& GetRenderer() { return *_renderer; }
    [[nodiscard]] const window::FrameDrawList& LastFrame() const { return _frame; }

private:
    WebWorld() = default;
    bool Start(const WebSettings& settings, std::string& problem);
    void FitCanvas();
    void RenderFrame();
    static int OnAnimationFrame(double now, void* user);
    // One frame of the animation loop that really took `seconds`: game time is cut at the longest
    // frame, the clock counts all of it.
    void StepRealFrame(double seconds);
    void RunFrame(float deltaTime, double clockSeconds, bool draw);

    std::string _canvas;
    int _context = 0; // EMSCRIPTEN_WEBGL_CONTEXT_HANDLE
    glm::ivec2 _screen{0};
    glm::dvec2 _cssSize{-1.0};
    double _pixelRatio = 0.0;
    // Made once the GL context is current, so that a page without one never runs GL teardown.
    std::unique_ptr<window::Renderer> _renderer;
    OpenAlMixer _mixer;
    std::optional<ScopedMixer> _installedMixer;
    std::unique_ptr<PageInput> _input;
    PointerQueue _injected;
    window::FrameDrawList _frame;
    bool _drawThisFrame = true;
    bool _driven = false;
    double _lastFrameTime = -1.0;
    // Last: the scenes are torn down while the mixer and the GL context still stand.
    std::unique_ptr<Runtime> _runtime;
};

// Copies the game's own files of the persistent folder into IndexedDB, now and in the background;
// a copy asked for while one runs follows it.
void SyncPersistentFolder();

} // namespace engine::web

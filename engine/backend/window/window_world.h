// The window backend: the same runtime and frame order as the headless world, with an SDL window,
// OpenGL drawing, real mouse and touch, SDL_mixer sound and the ImGui debug overlay.
//
// A frame (Step):
//   1. SDL events: quit, the backend's keys (Escape quits unless the game asks first, F1 toggles
//      the overlay, F12 takes a screenshot), pointer and key events into the runtime's input, the
//      drawable size into Screen;
//   2-7. the runtime's frame;
//   8. in the render phase: the scene and its canvases drawn, then the overlay's OnGUI, then the
//      frame shown in the window.
// A handheld vibration shakes the 3D view for a moment (the UI stays put); it is also counted and
// logged by Handheld itself.
#pragma once

#include "engine/audio/mixer.h"
#include "engine/backend/window/draw_list.h"
#include "engine/backend/window/gl_window.h"
#include "engine/backend/window/imgui_layer.h"
#include "engine/backend/window/imgui_overlay.h"
#include "engine/backend/window/renderer.h"
#include "engine/backend/window/sdl_input.h"
#include "engine/backend/window/sdl_mixer.h"
#include "engine/backend/window/window_settings.h"
#include "engine/core/runtime.h"
#include "engine/input/pointer_queue.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

union SDL_Event;

namespace engine::window {

class WindowWorld {
public:
    static constexpr float kFixedDelta = 1.0f / 60.0f;

    // Opens the window, its GL context, sound and the overlay, and creates the runtime; nullptr with
    // log lines when no window or GL 3.3 context can be had.
    [[nodiscard]] static std::unique_ptr<WindowWorld> Open(const WindowSettings& settings);
    ~WindowWorld();
    WindowWorld(const WindowWorld&) = delete;
    WindowWorld& operator=(const WindowWorld&) = delete;

    [[nodiscard]] Runtime& GetRuntime() { return *_runtime; }

    // One frame that lasted deltaTime seconds of game time, and clockSeconds of real time where
    // that is longer (Runtime::Step).
    void Step(float deltaTime = kFixedDelta, double clockSeconds = 0.0);
    void StepFrames(int frames, float deltaTime = kFixedDelta);
    // Frames in real time until a quit is asked for (Escape, the window closed, RequestQuit), then
    // the runtime's quit handlers (the preference store saves there).
    void Run();
    [[nodiscard]] bool QuitRequested() const;

    // The last frame shown, as a PNG. False with one log line when it cannot be written.
    bool SaveScreenshot(const std::filesystem::path& path) const;
    // Into "screenshots" under the user data folder, named by the date and time; the path written,
    // or nothing when writing failed.
    std::optional<std::filesystem::path> SaveScreenshotToUserData() const;

    [[nodiscard]] bool OverlayShown() const { return _overlay.Shown(); }
    // Pointer and key input from code (a script), applied after the real input of the next frame.
    [[nodiscard]] PointerQueue& InjectedPointer() { return _injected; }

    [[nodiscard]] Renderer& GetRenderer() { return _renderer; }
    [[nodiscard]] SdlMixer& GetMixer() { return _mixer; }
    // What the last frame drew, as the renderer was given it.
    [[nodiscard]] const FrameDrawList& LastFrame() const { return _frame; }
    // SDL window coordinates (those of mouse events) of a screen pixel from the bottom-left.
    [[nodiscard]] glm::ivec2 ScreenToWindow(glm::vec2 screen) const;

private:
    WindowWorld() = default;
    bool Start(const WindowSettings& settings);
    void PollEvents();
    void OnKey(const SDL_Event& event);
    void RenderFrame();
    [[nodiscard]] glm::vec2 ShakeOffset() const;

    std::unique_ptr<GlWindow> _window;
    // GL resources: they go before the window and its context do.
    Renderer _renderer;
    ImGuiLayer _imgui;
    ImGuiOverlay _overlay{_imgui};
    SdlMixer _mixer;
    std::optional<ScopedMixer> _installedMixer;
    SdlInput _input;
    PointerQueue _injected;
    FrameDrawList _frame;
    bool _quit = false;
    bool _escapeQuits = true;
    bool _screenshotRequested = false;
    double _shakeStart = -1.0; // game time the last vibration began; negative when none
    // Last: the scenes are torn down while the mixer and the GL context still stand.
    std::unique_ptr<Runtime> _runtime;
};

} // namespace engine::window

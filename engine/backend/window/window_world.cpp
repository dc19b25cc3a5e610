#include "engine/backend/window/window_world.h"

#include "engine/backend/window/png_file.h"
#include "engine/backend/window/scene_draw.h"
#include "engine/core/log.h"
#include "engine/device/handheld.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/overlay/overlay.h"
#include "engine/services/user_data.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace engine::window {
namespace {

// A real-time frame never counts for more than this, so a stall (a dragged window) is not a jump.
constexpr float kLongestFrame = 0.1f;
// The desktop's stand-in for a phone's buzz: the view shakes sideways, fading out.
constexpr double kShakeSeconds = 0.3;
constexpr float kShakePixels = 6.0f;
// With the shake's 0.3 seconds this makes 9 full swings.
constexpr float kShakeHertz = 30.0f;

} // namespace

// A failed start drops the half-built world; the destructor copes with a runtime and mixer that
// were never set.
std::unique_ptr<WindowWorld> WindowWorld::Open(const WindowSettings& settings) {
    std::unique_ptr<WindowWorld> world(new WindowWorld());
    if (!world->Start(settings)) {
        return nullptr;
    }
    return world;
}

// The renderer needs the window's GL context, so the window comes first. The runtime comes last,
// once all that its render hook uses is ready.
bool WindowWorld::Start(const WindowSettings& settings) {
    // The runtime takes fingers as fingers; SDL's mouse copies of them would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    _window = GlWindow::Open(settings.window);
    if (!_window) {
        return false;
    }
    if (!_renderer.Create(_window->DrawableSize(), settings.fontPath)) {
        LogError("WINDOW: the renderer did not start");
        return false;
    }
    _imgui.Create(*_window);
    _overlay.SetShown(settings.debugOverlay);
    _escapeQuits = settings.escapeQuits;
    // Missing sound is not an error: the mixer is simply not installed and the log line says so.
    if (_mixer.Open()) {
        _installedMixer.emplace(_mixer);
    }
    InputState::Reset();
    glm::ivec2 size = _window->DrawableSize();
    Screen::SetSize(size.x, size.y);
    Log("WINDOW: " + std::to_string(size.x) + " x " + std::to_string(size.y) + " pixels, " +
        _window->GlVersion() + " on " + _window->GlRenderer() + ", " + std::to_string(_renderer.Samples()) +
        "x multisampling, sound through " + (_mixer.IsOpen() ? _mixer.Driver() : std::string("nothing")));
    _runtime = std::make_unique<Runtime>();
    _runtime->AddHook(FramePhase::Render, [this] { RenderFrame(); });
    // Only notes the time; ShakeOffset works out the movement from it when drawing.
    Handheld::SetVibrator([this] { _shakeStart = _runtime->Clock().time; });
    return true;
}

WindowWorld::~WindowWorld() {
    // The vibrator captures this and is held outside the world, so it must not outlive it.
    Handheld::SetVibrator({});
    // Scenes first, while sources can still give their channels back to the mixer.
    _runtime.reset();
    _installedMixer.reset();
}

bool WindowWorld::QuitRequested() const { return _quit || (_runtime && _runtime->QuitRequested()); }

void WindowWorld::Step(float deltaTime, double clockSeconds) {
    PollEvents();
    _mixer.Pump();
    glm::ivec2 drawable = _window->DrawableSize();
    Screen::SetSize(drawable.x, drawable.y);
    _input.ApplyFrame(_window->PixelScale(), drawable);
    _injected.Apply();
    _runtime->Step(deltaTime, clockSeconds);
}

// Stops early once a quit is asked for, and leaves the runtime's quit handlers to the caller.
void WindowWorld::StepFrames(int frames, float deltaTime) {
    for (int i = 0; i < frames && !QuitRequested(); ++i) {
        Step(deltaTime);
    }
}

void WindowWorld::Run() {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (!QuitRequested()) {
        auto now = Clock::now();
        const double real = std::chrono::duration<double>(now - last).count();
        last = now;
        Step(std::min(static_cast<float>(real), kLongestFrame), real);
        // Without a display to wait for (no vsync), keep to about 60 frames a second.
        float spent = std::chrono::duration<float>(Clock::now() - now).count();
        if (spent < kFixedDelta && SDL_GL_GetSwapInterval() <= 0) {
            SDL_Delay(static_cast<Uint32>((kFixedDelta - spent) * 1000.0f));
        }
    }
    _runtime->Quit();
}

void WindowWorld::PollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        // ImGui sees events only while the overlay shows: hidden, it runs no frames to take them.
        bool overlayTakes = false;
        if (_overlay.Shown()) {
            overlayTakes = _imgui.ProcessEvent(event);
        }
        switch (event.type) {
        case SDL_QUIT:
            _quit = true;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
                _quit = true;
            }
            break;
        case SDL_KEYDOWN:
            // Called even when the overlay takes the key, so F1 can still hide it.
            OnKey(event);
            if (!overlayTakes) {
                _input.Queue(event);
            }
            break;
        default:
            // A release always reaches the game, so nothing stays held when the overlay took a press.
            if (!overlayTakes || event.type == SDL_MOUSEBUTTONUP || event.type == SDL_FINGERUP ||
                event.type == SDL_KEYUP) {
                _input.Queue(event);
            }
            break;
        }
    }
}

void WindowWorld::OnKey(const SDL_Event& event) {
    // A held key repeats, which would toggle the overlay again and again.
    if (event.key.repeat != 0) {
        return;
    }
    switch (event.key.keysym.sym) {
    case SDLK_ESCAPE:
        // Never clears a quit already asked for by closing the window.
        _quit = _quit || _escapeQuits;
        break;
    case SDLK_F1:
        _overlay.Toggle();
        break;
    case SDLK_F12:
        _screenshotRequested = true;
        break;
    default:
        break;
    }
}

void WindowWorld::RenderFrame() {
    glm::ivec2 drawable = _window->DrawableSize();
    if (drawable.x <= 0 || drawable.y <= 0) {
        return; // minimised: nothing to show
    }
    BuildSceneDrawList(_frame);
    _frame.viewOffset = ShakeOffset();
    _renderer.BeginFrame(drawable);
    _renderer.Draw(_frame);
    DrawOverlay(*_runtime, _overlay);
    _renderer.EndFrame();
    if (_screenshotRequested) {
        _screenshotRequested = false;
        SaveScreenshotToUserData();
    }
    // A window nobody sees is not given the frame: that would cost a resolve and a copy of every
    // frame, and screenshots read the frame from the renderer anyway.
    if (_window->Shown()) {
        _renderer.Present(drawable);
    }
    _window->Swap();
}

glm::vec2 WindowWorld::ShakeOffset() const {
    double elapsed = _runtime->Clock().time - _shakeStart;
    // The start is negative until the first vibration, so no shake shows in the first moments of
    // the run.
    if (_shakeStart < 0.0 || elapsed >= kShakeSeconds) {
        return glm::vec2(0.0f);
    }
    auto t = static_cast<float>(elapsed);
    float fade = 1.0f - t / static_cast<float>(kShakeSeconds);
    // The quarter-turn phase (pi / 2) makes this a cosine, which starts at the full 6 pixels; at
    // 0.15 s the fade is 0.5 after 4.5 swings, giving -3. At 60 frames a second each frame falls
    // on a peak, where a plain sine would be read at its zeros and not move.
    return {kShakePixels * fade * std::sin(t * kShakeHertz * 6.2831853f + 1.5707963f), 0.0f};
}

bool WindowWorld::SaveScreenshot(const std::filesystem::path& path) const {
    // The size comes from the renderer's frame, to match the pixels read back, and not from the
    // window.
    glm::ivec2 size = _renderer.FrameSize();
    const std::vector<uint8_t> pixels = _renderer.ReadPixels();
    if (pixels.empty()) {
        return false; // the read-back has said why
    }
    return WritePng(path.string(), size.x, size.y, pixels);
}

std::optional<std::filesystem::path> WindowWorld::SaveScreenshotToUserData() const {
    std::time_t now = std::time(nullptr);
    // The name takes 27 characters with a four-digit year, so 64 leave ample room.
    char name[64];
    std::strftime(name, sizeof name, "skyline-%Y%m%d-%H%M%S.png", std::localtime(&now));
    std::filesystem::path path = UserDataDirectory() / "screenshots" / name;
    if (!SaveScreenshot(path)) {
        return std::nullopt;
    }
    Log("SCREENSHOT: saved [" + path.string() + "]");
    return path;
}

// Screen y counts up and window y down, so y is flipped in pixels before dividing by the pixel
// scale. With a drawable 1200 high and a scale of 2, screen (100, 200) becomes (100, 1000) and
// then (50, 500).
glm::ivec2 WindowWorld::ScreenToWindow(glm::vec2 screen) const {
    glm::vec2 drawable(_window->DrawableSize());
    return glm::ivec2(glm::floor(glm::vec2(screen.x, drawable.y - screen.y) / _window->PixelScale()));
}

} // namespace engine::window

#include "engine/backend/web/web_world.h"

#include "engine/backend/web/page_geometry.h"
#include "engine/backend/window/png_file.h"
#include "engine/backend/window/scene_draw.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/services/player_prefs.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>

namespace engine::web {
namespace {

// A real-time frame never counts for more than this, so a tab coming back is not a jump.
constexpr double kLongestFrame = 0.1;
constexpr double kDenseScreenRatio = 2.0;

// clang-format off
EM_JS(void, ReadSafeAreaInsets, (double* insets), {
    // The page's probe element is padded by env(safe-area-inset-*); without it the insets are 0.
    const probe = document.getElementById('safe-area');
    const style = probe ? getComputedStyle(probe) : null;
    const sides = [ 'paddingTop', 'paddingRight', 'paddingBottom', 'paddingLeft' ];
    for (let i = 0; i < 4; ++i) {
        HEAPF64[(insets >> 3) + i] = style ? parseFloat(style[sides[i]]) || 0 : 0;
    }
});

// Every mounted IndexedDB folder is copied. (EM_JS code goes through the C preprocessor, which
// splits "=>" and "!==": they are kept out.)
EM_JS(void, SyncFoldersToIndexedDb, (), {
    // Module.skylineSync.waiters: what the page waits on (window.skyline.stored), told when the
    // copying is over.
    const state = Module.skylineSync || (Module.skylineSync = {running: false, again: false, waiters: []});
    if (state.running) {
        state.again = true;
        return;
    }
    const run = function() {
        state.running = true;
        FS.syncfs(false, function(error) {
            state.running = false;
            if (error) {
                console.error('STORAGE: progress could not be kept in IndexedDB: ' + error);
            }
            if (state.again) {
                state.again = false;
                run();
            } else {
                state.waiters.splice(0).forEach(function(told) { told(); });
            }
        });
    };
    run();
});
// clang-format on

EM_BOOL OnVisibilityChange(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    // A hidden page may be closed without another word: what is in memory is kept now.
    if (event->hidden) {
        PlayerPrefs::Save();
    }
    return EM_FALSE;
}

} // namespace

void SyncPersistentFolder() { SyncFoldersToIndexedDb(); }

std::unique_ptr<WebWorld> WebWorld::Open(const WebSettings& settings) {
    std::unique_ptr<WebWorld> world(new WebWorld());
    if (!world->Start(settings)) {
        return nullptr;
    }
    return world;
}

bool WebWorld::Start(const WebSettings& settings) {
    _canvas = settings.canvas;
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    // The renderer draws into its own multisampled framebuffer and copies the result out, so the
    // canvas itself needs neither depth nor antialiasing (a multisampled canvas cannot take the copy).
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_FALSE;
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_FALSE;
    _context = emscripten_webgl_create_context(_canvas.c_str(), &attributes);
    if (_context <= 0 || emscripten_webgl_make_context_current(_context) != EMSCRIPTEN_RESULT_SUCCESS) {
        LogError("WEB: no WebGL 2 context on '" + _canvas + "' (error " + std::to_string(_context) +
                 "); this browser cannot show the game");
        return false;
    }
    FitCanvas();
    // On a dense screen (two device pixels to the CSS pixel and more, as on phones) stair steps are
    // too fine to see: multisampling would cost four samples a pixel for little to see.
    _renderer.SetMaxSamples(_pixelRatio >= kDenseScreenRatio ? 0 : 4);
    if (!_renderer.Create(_screen, settings.fontPath)) {
        LogError("WEB: the renderer did not start");
        return false;
    }
    if (_mixer.Open()) {
        _installedMixer.emplace(_mixer);
    }
    _input = std::make_unique<PageInput>(_canvas);
    InputState::Reset();
    PlayerPrefs::SetSavedListener(SyncPersistentFolder);
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibilityChange);
    Log("WEB: " + std::to_string(_screen.x) + " x " + std::to_string(_screen.y) + " pixels at ratio " +
        std::to_string(_pixelRatio) + ", " + std::to_string(_renderer.Samples()) + "x multisampling, sound " +
        (_mixer.IsOpen() ? "through Web Audio" : "off"));
    _runtime = std::make_unique<Runtime>();
    _runtime->AddHook(FramePhase::Render, [this] {
        if (_drawThisFrame) {
            RenderFrame();
        }
    });
    return true;
}

WebWorld::~WebWorld() {
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, nullptr);
    PlayerPrefs::SetSavedListener({});
    _runtime.reset();
    _installedMixer.reset();
    if (_context > 0) {
        emscripten_webgl_destroy_context(_context);
    }
}

void WebWorld::FitCanvas() {
    glm::dvec2 css(0.0);
    emscripten_get_element_css_size(_canvas.c_str(), &css.x, &css.y);
    const double ratio = emscripten_get_device_pixel_ratio();
    if (css == _cssSize && ratio == _pixelRatio) {
        return;
    }
    _cssSize = css;
    _pixelRatio = ratio;
    _screen = DrawingBufferSize(css, ratio);
    emscripten_set_canvas_element_size(_canvas.c_str(), _screen.x, _screen.y);
    Screen::SetSize(_screen.x, _screen.y);
    // The insets change with the size (a phone turned), so they are read again with it.
    double insets[4] = {0, 0, 0, 0};
    ReadSafeAreaInsets(insets);
    if (auto area = SafeAreaFromInsets({insets[0], insets[1], insets[2], insets[3]}, css, _screen)) {
        Screen::SetSafeArea(*area);
    } else {
        Screen::ClearSafeArea();
    }
}

void WebWorld::Step(float deltaTime, bool draw) { RunFrame(deltaTime, 0.0, draw); }

void WebWorld::StepRealFrame(double seconds) {
    RunFrame(static_cast<float>(std::clamp(seconds, 0.0, kLongestFrame)), seconds, true);
}

void WebWorld::RunFrame(float deltaTime, double clockSeconds, bool draw) {
    FitCanvas();
    _mixer.Pump();
    _input->ApplyFrame(_screen);
    _injected.Apply();
    _drawThisFrame = draw;
    _runtime->Step(deltaTime, clockSeconds);
    _drawThisFrame = true;
}

void WebWorld::Draw() { RenderFrame(); }

void WebWorld::RenderFrame() {
    BuildSceneDrawList(_frame);
    _renderer.BeginFrame(_screen);
    _renderer.Draw(_frame);
    _renderer.EndFrame();
    _renderer.Present(_screen);
}

void WebWorld::RunOnAnimationFrames() { emscripten_request_animation_frame_loop(OnAnimationFrame, this); }

int WebWorld::OnAnimationFrame(double now, void* user) {
    auto* world = static_cast<WebWorld*>(user);
    const double seconds = now / 1000.0;
    const double delta = world->_lastFrameTime < 0.0 ? kFixedDelta : seconds - world->_lastFrameTime;
    world->_lastFrameTime = seconds;
    if (!world->_driven) {
        world->StepRealFrame(delta);
    }
    return EM_TRUE;
}

bool WebWorld::SaveScreenshot(const std::filesystem::path& path) const {
    const glm::ivec2 size = _renderer.FrameSize();
    return window::WritePng(path.string(), size.x, size.y, _renderer.ReadPixels());
}

} // namespace engine::web

#include "engine/backend/web/web_world.h"

#include "engine/backend/web/page_geometry.h"
#include "engine/backend/web/page_status.h"
#include "engine/backend/window/png_file.h"
#include "engine/backend/window/scene_draw.h"
#include "engine/core/log.h"
#include "engine/device/handheld.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/services/player_prefs.h"
#include "engine/services/user_data.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>

namespace engine::web {
namespace {

// A real-time frame never counts for more than this, so a tab coming back is not a jump.
constexpr double kLongestFrame = 0.1;
constexpr double kDenseScreenRatio = 2.0;
// One vibration: a nudge a player feels on a clash, not an alarm.
constexpr int kVibrationMilliseconds = 80;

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

// The named files of the folder are put into its IndexedDB store, each as IDBFS keeps a file; a
// stored file that is not named, or not in memory, stays as it is. (EM_JS code goes through the C
// preprocessor, which splits "=>" and "!==": they are kept out.)
EM_JS(void, KeepFilesInIndexedDb, (const char* folderText, const char* namesText), {
    // Module.skylineSync.waiters: what the page waits on (window.skyline.stored), told when the
    // copying is over.
    const state = Module.skylineSync || (Module.skylineSync = {running: false, again: false, waiters: []});
    const folder = UTF8ToString(folderText);
    const names = UTF8ToString(namesText).split('\n');
    if (state.running) {
        state.again = true;
        return;
    }
    const finish = function(error) {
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
    };
    const run = function() {
        state.running = true;
        IDBFS.getDB(folder, function(error, db) {
            if (error) {
                finish(error);
                return;
            }
            let transaction;
            try {
                transaction = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
            } catch (thrown) {
                finish(thrown);
                return;
            }
            let failed = null;
            transaction.oncomplete = function() { finish(failed); };
            transaction.onabort = function() { finish(failed || transaction.error || 'the copy was aborted'); };
            const store = transaction.objectStore(IDBFS.DB_STORE_NAME);
            names.forEach(function(name) {
                const path = folder + '/' + name;
                if (!FS.analyzePath(path).exists) {
                    return;
                }
                IDBFS.loadLocalEntry(path, function(loadError, entry) {
                    if (loadError) {
                        failed = failed || loadError;
                        return;
                    }
                    IDBFS.storeRemoteEntry(store, path, entry, function(storeError) {
                        failed = failed || storeError;
                    });
                });
            });
        });
    };
    run();
});

// What the page learnt before the program started (persistent_folder.js): 1 when this tab holds
// the stored progress (or the browser cannot tell tabs apart), 0 when another tab does.
EM_JS(int, TabHoldsStore, (), {
    const store = Module.skylineStore;
    return store && store.held === false ? 0 : 1;
});

// A phone or tablet: touch, and no pointer as fine as a mouse.
EM_JS(int, PageIsTouchOnly, (), {
    const touch = (navigator.maxTouchPoints || 0) > 0 || 'ontouchstart' in window;
    const fine = window.matchMedia ? window.matchMedia('(any-pointer: fine)').matches : true;
    return touch && !fine ? 1 : 0;
});

EM_JS(void, VibrateDevice, (int milliseconds), {
    if (typeof navigator.vibrate === 'function') {
        navigator.vibrate(milliseconds);
    }
});

// clang-format on

EM_BOOL OnVisibilityChange(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    // A hidden page may be closed without another word: what is in memory is kept now.
    if (event->hidden) {
        PlayerPrefs::Save();
    }
    return EM_FALSE;
}

EM_BOOL OnContextLost(int, const void*, void*) {
    LogError("WEB: the WebGL context was lost; the game stops drawing");
    PlayerPrefs::Save();
    TellPageFailed("the browser took the game's 3D graphics away. Reload the page to play on");
    return EM_TRUE;
}

} // namespace

void SyncPersistentFolder() {
    std::string names;
    for (std::string_view name : kUserDataFiles) {
        names += names.empty() ? "" : "\n";
        names += name;
    }
    KeepFilesInIndexedDb(kPersistentFolder, names.c_str());
}

std::unique_ptr<WebWorld> WebWorld::Open(const WebSettings& settings, std::string& problem) {
    std::unique_ptr<WebWorld> world(new WebWorld());
    if (!world->Start(settings, problem)) {
        return nullptr;
    }
    return world;
}

bool WebWorld::Start(const WebSettings& settings, std::string& problem) {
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
        problem = "this browser cannot show its 3D graphics (WebGL 2 is missing or switched off). An "
                  "up-to-date Chrome, Firefox, Safari or Edge with hardware acceleration on can";
        return false;
    }
    const char* lost = "the browser took the game's 3D graphics away as it started (the WebGL context "
                       "was lost). Reload the page to try again";
    if (emscripten_is_webgl_context_lost(_context)) {
        LogError("WEB: the WebGL 2 context on '" + _canvas + "' was lost before the game started");
        problem = lost;
        return false;
    }
    FitCanvas();
    _renderer = std::make_unique<window::Renderer>();
    // On a dense screen (two device pixels to the CSS pixel and more, as on phones) stair steps are
    // too fine to see: multisampling would cost four samples a pixel for little to see.
    _renderer->SetMaxSamples(_pixelRatio >= kDenseScreenRatio ? 0 : 4);
    if (!_renderer->Create(_screen, settings.fontPath)) {
        const bool wasLost = emscripten_is_webgl_context_lost(_context);
        LogError(wasLost ? "WEB: the WebGL 2 context was lost while the renderer started"
                         : "WEB: the renderer did not start");
        problem = wasLost ? lost : "the game's graphics could not start in this browser";
        return false;
    }
    emscripten_set_webglcontextlost_callback(_canvas.c_str(), nullptr, EM_FALSE, OnContextLost);
    if (_mixer.Open()) {
        _installedMixer.emplace(_mixer);
    }
    _input = std::make_unique<PageInput>(_canvas);
    InputState::Reset();
    Handheld::SetTouchOnly(PageIsTouchOnly() != 0);
    Handheld::SetVibrator([] { VibrateDevice(kVibrationMilliseconds); });
    const bool holdsStore = TabHoldsStore() != 0;
    if (!holdsStore) {
        PlayerPrefs::SetHeldElsewhere("another Skyline tab is using the stored progress");
    }
    PlayerPrefs::SetSavedListener(SyncPersistentFolder);
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibilityChange);
    Log("WEB: " + std::to_string(_screen.x) + " x " + std::to_string(_screen.y) + " pixels for ratio " +
        std::to_string(_pixelRatio) + ", " + std::to_string(_renderer->Samples()) +
        "x multisampling, sound " + (_mixer.IsOpen() ? "through Web Audio" : "off") +
        (Handheld::IsTouchOnly() ? ", touch only" : ", mouse or keyboard") +
        (holdsStore ? "" : ", progress read-only (another tab holds it)"));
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
    if (_context > 0) {
        emscripten_set_webglcontextlost_callback(_canvas.c_str(), nullptr, EM_FALSE, nullptr);
    }
    PlayerPrefs::SetSavedListener({});
    Handheld::SetVibrator({});
    _runtime.reset();
    _installedMixer.reset();
    _renderer.reset();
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
    _renderer->BeginFrame(_screen);
    _renderer->Draw(_frame);
    _renderer->EndFrame();
    _renderer->Present(_screen);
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
    const glm::ivec2 size = _renderer->FrameSize();
    return window::WritePng(path.string(), size.x, size.y, _renderer->ReadPixels());
}

} // namespace engine::web

/*
 * Browser callbacks arrive between frames, so they only translate each event and queue it on the
 * PageInput they get back through their user pointer; ApplyFrame later hands the queues to the
 * runtime. Pointer positions wait as CSS pixels relative to the canvas and are scaled to the
 * drawing buffer when the frame applies them. Keys pass through a list of held ones, which lets a
 * lost focus release them. Whatever a frame does not take stays queued for the next.
 */
#include "engine/backend/web/page_input.h"

#include "engine/backend/web/openal_mixer.h"
#include "engine/backend/web/page_geometry.h"
#include "engine/backend/web/page_keys.h"
#include "engine/input/input.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>

namespace engine::web {
namespace {

// The DOM numbers buttons left 0, middle 1, right 2; the runtime's are primary 0, secondary 1, middle 2.
int RuntimeButton(unsigned short domButton) {
    switch (domButton) {
    case 0:
        return 0;
    case 1:
        return 2;
    case 2:
        return 1;
    default:
        // Other buttons, such as back and forward, have no runtime number; OnMouse drops them and
        // leaves them to the browser.
        return -1;
    }
}

// clang-format off
EM_JS(void, CanvasTopLeft, (const char* selector, double* left, double* top), {
    const canvas = document.querySelector(UTF8ToString(selector));
    const rect = canvas ? canvas.getBoundingClientRect() : {left: 0, top: 0};
    HEAPF64[left >> 3] = rect.left;
    HEAPF64[top >> 3] = rect.top;
});
// clang-format on

glm::dvec2 OnCanvas(const std::string& canvas, double clientX, double clientY) {
    double left = 0;
    double top = 0;
    // Read for each event, because scrolling or layout can move the canvas. Both points are
    // relative to the viewport: with the canvas's left edge at 100, a clientX of 130 gives 30.
    CanvasTopLeft(canvas.c_str(), &left, &top);
    return {clientX - left, clientY - top};
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void* user) {
    auto* input = static_cast<PageInput*>(user);
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
        input->Queue(PointerEvent::Kind::Move, 0, 0, {event->clientX, event->clientY});
        return EM_FALSE;
    }
    const int button = RuntimeButton(event->button);
    if (button < 0) {
        return EM_FALSE;
    }
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) {
        // Resumed inside the callback rather than in ApplyFrame, since browsers want audio started
        // from the player's own gesture.
        OpenAlMixer::Resume();
    }
    input->Queue(type == EMSCRIPTEN_EVENT_MOUSEDOWN ? PointerEvent::Kind::Press : PointerEvent::Kind::Release,
                 button, 0, {event->clientX, event->clientY});
    // A press on the canvas must not start a text selection; the window's releases stay its own.
    return type == EMSCRIPTEN_EVENT_MOUSEDOWN ? EM_TRUE : EM_FALSE;
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void* user) {
    auto* input = static_cast<PageInput*>(user);
    if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
        OpenAlMixer::Resume();
    }
    // End and cancel both lift the finger, so a touch the system takes over does not stay down.
    const PointerEvent::Kind kind = type == EMSCRIPTEN_EVENT_TOUCHSTART  ? PointerEvent::Kind::FingerDown
                                    : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? PointerEvent::Kind::FingerMove
                                                                         : PointerEvent::Kind::FingerUp;
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& touch = event->touches[i];
        // The list also holds fingers that did not change; without this test a second finger
        // landing would press the first one again.
        if (touch.isChanged) {
            input->Queue(kind, 0, touch.identifier,
                         {static_cast<double>(touch.clientX), static_cast<double>(touch.clientY)});
        }
    }
    // Taken: no scrolling, no pinch zoom, and no mouse events made up from the fingers.
    return EM_TRUE;
}

EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* event, void* user) {
    auto* input = static_cast<PageInput*>(user);
    const std::optional<KeyCode> key = KeyFromDom(event->key, event->code);
    if (!key) {
        return EM_FALSE;
    }
    const bool down = type == EMSCRIPTEN_EVENT_KEYDOWN;
    if (down) {
        OpenAlMixer::Resume();
    }
    // A held key sends keydown again and again; repeats pass only for keys that RepeatPresses
    // accepts. A dropped repeat still returns true below, so a held arrow does not scroll the
    // page.
    if (!down || !event->repeat || RepeatPresses(*key)) {
        input->QueueKey(*key, down);
    }
    // The game's keys must not scroll the page or move the focus; the browser keeps its shortcuts.
    return event->ctrlKey || event->metaKey || event->altKey ? EM_FALSE : EM_TRUE;
}

EM_BOOL OnBlur(int, const EmscriptenFocusEvent*, void* user) {
    static_cast<PageInput*>(user)->LetGoOfKeys();
    return EM_FALSE;
}

} // namespace

// The callbacks keep `this`, so the object must stay at one address until the destructor takes
// them off.
PageInput::PageInput(std::string canvas) : _canvas(std::move(canvas)) {
    const char* target = _canvas.c_str();
    emscripten_set_mousedown_callback(target, this, EM_FALSE, OnMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnMouse);
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnMouse);
    // The canvas is enough for touches: the browser sends a finger's later events to the element
    // it first touched, even when it slides off.
    emscripten_set_touchstart_callback(target, this, EM_FALSE, OnTouch);
    emscripten_set_touchmove_callback(target, this, EM_FALSE, OnTouch);
    emscripten_set_touchend_callback(target, this, EM_FALSE, OnTouch);
    emscripten_set_touchcancel_callback(target, this, EM_FALSE, OnTouch);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnKey);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnBlur);
}

// A null callback removes the listener; each target must match the constructor's, or an event
// could reach a destroyed object.
PageInput::~PageInput() {
    const char* target = _canvas.c_str();
    emscripten_set_mousedown_callback(target, nullptr, EM_FALSE, nullptr);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, nullptr);
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, nullptr);
    emscripten_set_touchstart_callback(target, nullptr, EM_FALSE, nullptr);
    emscripten_set_touchmove_callback(target, nullptr, EM_FALSE, nullptr);
    emscripten_set_touchend_callback(target, nullptr, EM_FALSE, nullptr);
    emscripten_set_touchcancel_callback(target, nullptr, EM_FALSE, nullptr);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, nullptr);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, nullptr);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, nullptr);
}

void PageInput::Queue(PointerEvent::Kind kind, int button, long finger, glm::dvec2 clientPoint) {
    _queued.push_back({kind, button, finger, OnCanvas(_canvas, clientPoint.x, clientPoint.y)});
}

void PageInput::QueueKey(KeyCode key, bool down) {
    const auto held = std::find(_heldKeys.begin(), _heldKeys.end(), key);
    // A repeated press is queued but not listed twice, so one release clears the key.
    if (down && held == _heldKeys.end()) {
        _heldKeys.push_back(key);
    } else if (!down) {
        if (held == _heldKeys.end()) {
            return; // pressed before the page had the focus: never seen going down
        }
        _heldKeys.erase(held);
    }
    _queuedKeys.push_back({key, down});
}

void PageInput::LetGoOfKeys() {
    while (!_heldKeys.empty()) {
        // Each release erases its key from the list, which ends the loop. A real keyup that comes
        // later finds nothing held and is ignored.
        QueueKey(_heldKeys.back(), false);
    }
}

void PageInput::ApplyFrame(glm::ivec2 screen) {
    InputState::BeginFrame();
    double cssWidth = 0;
    double cssHeight = 0;
    emscripten_get_element_css_size(_canvas.c_str(), &cssWidth, &cssHeight);
    _events.clear();
    for (const Pending& pending : _queued) {
        _events.push_back({pending.kind, pending.button, pending.finger,
                           CanvasPointToScreen(pending.cssPoint, {cssWidth, cssHeight}, screen)});
    }
    // `_events` matches `_queued` index by index, so the count taken fits both: with 5 queued and
    // 3 applied, the last 2 stay in front of newer events and are scaled again next frame.
    const std::size_t applied = ApplyPointerFrame(_events);
    _queued.erase(_queued.begin(), _queued.begin() + static_cast<std::ptrdiff_t>(applied));
    const std::size_t keys = ApplyKeyFrame(_queuedKeys);
    _queuedKeys.erase(_queuedKeys.begin(), _queuedKeys.begin() + static_cast<std::ptrdiff_t>(keys));
}

} // namespace engine::web

/*
 * Collects SDL mouse, touch and key events as they arrive and hands them to the runtime's input
 * once per frame. Queue() filters and stores them; ApplyFrame() converts the pointer events to
 * drawable pixels and applies both queues. Events a frame does not take stay queued, in order, for
 * the next.
 */
#include "engine/backend/window/sdl_input.h"

#include "engine/input/input.h"
#include "engine/input/key_events.h"
#include "engine/input/pointer_events.h"

#include <SDL_keyboard.h>
#include <SDL_touch.h>

#include <cstddef>
#include <optional>

namespace engine::window {
namespace {

// SDL numbers buttons left 1, middle 2, right 3; the runtime's are primary 0, secondary 1, middle 2.
int RuntimeButton(Uint8 sdlButton) {
    switch (sdlButton) {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    default:
        // Marks a button the runtime has no number for; Queue() drops these, so ApplyFrame() does
        // not meet a negative button.
        return -1;
    }
}

std::optional<KeyCode> RuntimeKey(const SDL_KeyboardEvent& key) {
    return KeyFromName(SDL_GetKeyName(key.keysym.sym));
}

} // namespace

bool SdlInput::Queue(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // SDL also reports touches as mouse events under this id. The finger events are queued
        // themselves, so keeping both would count one touch twice.
        if (event.button.which == SDL_TOUCH_MOUSEID || RuntimeButton(event.button.button) < 0) {
            return true;
        }
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) {
            return true;
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const std::optional<KeyCode> key = RuntimeKey(event.key);
        // Held-down repeats pass only for keys that RepeatPresses() accepts. The event counts as
        // handled even when nothing is queued.
        if (key && (event.key.repeat == 0 || RepeatPresses(*key))) {
            _queuedKeys.push_back({*key, event.type == SDL_KEYDOWN});
        }
        return true;
    }
    default:
        return false;
    }
    _queued.push_back(event);
    return true;
}

void SdlInput::ApplyFrame(glm::vec2 pixelScale, glm::ivec2 drawableSize) {
    InputState::BeginFrame();
    glm::vec2 pixels(drawableSize);
    // Window y grows downwards, the runtime's upwards. With a scale of 2 and a drawable 1200 high,
    // y = 100 becomes 1200 - 200 = 1000. Touches come as fractions of the window, so they need
    // only the drawable size.
    auto fromWindow = [&](int x, int y) {
        return glm::vec2(static_cast<float>(x) * pixelScale.x,
                         pixels.y - static_cast<float>(y) * pixelScale.y);
    };
    auto fromTouch = [&](float x, float y) { return glm::vec2(x * pixels.x, (1.0f - y) * pixels.y); };

    std::vector<PointerEvent> events;
    events.reserve(_queued.size());
    for (const SDL_Event& event : _queued) {
        PointerEvent pointer;
        switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            pointer.kind =
                event.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Kind::Press : PointerEvent::Kind::Release;
            pointer.button = RuntimeButton(event.button.button);
            pointer.position = fromWindow(event.button.x, event.button.y);
            break;
        case SDL_MOUSEMOTION:
            pointer.position = fromWindow(event.motion.x, event.motion.y);
            break;
        default:
            pointer.kind = event.type == SDL_FINGERDOWN ? PointerEvent::Kind::FingerDown
                           : event.type == SDL_FINGERUP ? PointerEvent::Kind::FingerUp
                                                        : PointerEvent::Kind::FingerMove;
            pointer.finger = static_cast<long>(event.tfinger.fingerId);
            pointer.position = fromTouch(event.tfinger.x, event.tfinger.y);
            break;
        }
        events.push_back(pointer);
    }
    const std::size_t applied = ApplyPointerFrame(events);
    // The count applies to _queued because events holds one entry per queued event, in the same
    // order. Leftovers are converted again next frame, with that frame's scale and size.
    _queued.erase(_queued.begin(), _queued.begin() + static_cast<std::ptrdiff_t>(applied));
    const std::size_t keys = ApplyKeyFrame(_queuedKeys);
    _queuedKeys.erase(_queuedKeys.begin(), _queuedKeys.begin() + static_cast<std::ptrdiff_t>(keys));
}

} // namespace engine::window

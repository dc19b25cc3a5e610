#include "engine/backend/window/sdl_input.h"

#include "engine/input/input.h"

#include <SDL_keyboard.h>
#include <SDL_touch.h>

#include <algorithm>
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
        return -1;
    }
}

std::optional<KeyCode> RuntimeKey(const SDL_KeyboardEvent& key) {
    return KeyFromName(SDL_GetKeyName(key.keysym.sym));
}

bool Repeats(KeyCode key) {
    switch (key) {
    case KeyCode::Up:
    case KeyCode::Down:
    case KeyCode::Left:
    case KeyCode::Right:
    case KeyCode::Backspace:
    case KeyCode::Delete:
        return true;
    default:
        return false;
    }
}

} // namespace

bool SdlInput::Queue(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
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
        if (!key || (event.key.repeat != 0 && !Repeats(*key))) {
            return true;
        }
        break;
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
    auto fromWindow = [&](int x, int y) {
        return glm::vec2(static_cast<float>(x) * pixelScale.x,
                         pixels.y - static_cast<float>(y) * pixelScale.y);
    };
    auto fromTouch = [&](float x, float y) { return glm::vec2(x * pixels.x, (1.0f - y) * pixels.y); };

    bool pressed[InputState::kButtons] = {};
    std::vector<KeyCode> keysDown;
    std::vector<SDL_FingerID> landed;
    size_t applied = 0;
    for (; applied < _queued.size(); ++applied) {
        const SDL_Event& event = _queued[applied];
        if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) {
            int button = RuntimeButton(event.button.button);
            if (event.type == SDL_MOUSEBUTTONUP && pressed[button]) {
                break; // released in the frame it went down: the rest waits for the next frame
            }
            InputState::SetPointerPosition(fromWindow(event.button.x, event.button.y));
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                pressed[button] = true;
                InputState::PressButton(button);
            } else {
                InputState::ReleaseButton(button);
            }
        } else if (event.type == SDL_MOUSEMOTION) {
            InputState::SetPointerPosition(fromWindow(event.motion.x, event.motion.y));
        } else if (event.type == SDL_FINGERDOWN) {
            landed.push_back(event.tfinger.fingerId);
            InputState::FingerDown(static_cast<long>(event.tfinger.fingerId),
                                   fromTouch(event.tfinger.x, event.tfinger.y));
        } else if (event.type == SDL_FINGERMOTION) {
            InputState::FingerMove(static_cast<long>(event.tfinger.fingerId),
                                   fromTouch(event.tfinger.x, event.tfinger.y));
        } else if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) {
            const KeyCode key = *RuntimeKey(event.key);
            const bool wentDown = std::find(keysDown.begin(), keysDown.end(), key) != keysDown.end();
            if (wentDown) {
                break; // pressed again or let go in the frame it went down: next frame
            }
            if (event.type == SDL_KEYDOWN) {
                keysDown.push_back(key);
                InputState::PressKey(key);
            } else {
                InputState::ReleaseKey(key);
            }
        } else if (event.type == SDL_FINGERUP) {
            if (std::find(landed.begin(), landed.end(), event.tfinger.fingerId) != landed.end()) {
                break;
            }
            InputState::FingerMove(static_cast<long>(event.tfinger.fingerId),
                                   fromTouch(event.tfinger.x, event.tfinger.y));
            InputState::FingerUp(static_cast<long>(event.tfinger.fingerId));
        }
    }
    _queued.erase(_queued.begin(), _queued.begin() + static_cast<std::ptrdiff_t>(applied));
}

} // namespace engine::window

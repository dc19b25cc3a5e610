#include "engine/input/pointer_events.h"

#include "engine/input/input.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

bool AnyButtonHeld() {
    for (int button = 0; button < InputState::kButtons; ++button) {
        if (Input::GetMouseButton(button)) {
            return true;
        }
    }
    return false;
}

} // namespace

std::size_t ApplyPointerFrame(std::span<const PointerEvent> events) {
    bool pressed[InputState::kButtons] = {};
    std::vector<long> landed;
    std::size_t applied = 0;
    for (; applied < events.size(); ++applied) {
        const PointerEvent& event = events[applied];
        switch (event.kind) {
        case PointerEvent::Kind::Press:
        case PointerEvent::Kind::Release: {
            const bool known = event.button >= 0 && event.button < InputState::kButtons;
            if (event.kind == PointerEvent::Kind::Release && known && pressed[event.button]) {
                return applied; // released in the frame it went down: the rest waits for the next frame
            }
            if (event.kind == PointerEvent::Kind::Press) {
                if (known) {
                    pressed[event.button] = true;
                }
                // A press starts where it happens, as a finger lands: the way the pointer came
                // there earlier in the frame is no drag. A press beside a held button keeps that
                // button's drag.
                if (AnyButtonHeld()) {
                    InputState::SetPointerPosition(event.position);
                    InputState::PressButton(event.button);
                } else {
                    InputState::PressAt(event.position, event.button);
                }
            } else {
                InputState::SetPointerPosition(event.position);
                InputState::ReleaseButton(event.button);
            }
            break;
        }
        case PointerEvent::Kind::Move:
            InputState::SetPointerPosition(event.position);
            break;
        case PointerEvent::Kind::FingerDown:
            landed.push_back(event.finger);
            InputState::FingerDown(event.finger, event.position);
            break;
        case PointerEvent::Kind::FingerMove:
            InputState::FingerMove(event.finger, event.position);
            break;
        case PointerEvent::Kind::FingerUp:
            if (std::find(landed.begin(), landed.end(), event.finger) != landed.end()) {
                return applied;
            }
            InputState::FingerMove(event.finger, event.position);
            InputState::FingerUp(event.finger);
            break;
        }
    }
    return applied;
}

} // namespace engine

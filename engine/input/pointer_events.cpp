/*
 * Feeds events to InputState in order and stops at the first release whose press was applied in
 * the same call. The caller drops as many events as the returned count and passes the rest after
 * the next BeginFrame. What went down is remembered per call only, so a release left over is
 * applied next time.
 */
#include "engine/input/pointer_events.h"

#include "engine/input/input.h"

#include <algorithm>
#include <vector>

namespace engine {

std::size_t ApplyPointerFrame(std::span<const PointerEvent> events) {
    bool pressed[InputState::kButtons] = {};
    std::vector<long> landed;
    std::size_t applied = 0;
    for (; applied < events.size(); ++applied) {
        const PointerEvent& event = events[applied];
        switch (event.kind) {
        case PointerEvent::Kind::Press:
        case PointerEvent::Kind::Release: {
            // Guards the index into pressed; an unknown button still goes on to InputState, which
            // warns about it.
            const bool known = event.button >= 0 && event.button < InputState::kButtons;
            if (event.kind == PointerEvent::Kind::Release && known && pressed[event.button]) {
                // Leaves before the position is touched, so the release waits whole. Press, Move,
                // Release of button 0 returns 2.
                return applied; // released in the frame it went down: the rest waits for the next frame
            }
            InputState::SetPointerPosition(event.position);
            if (event.kind == PointerEvent::Kind::Press) {
                if (known) {
                    pressed[event.button] = true;
                }
                InputState::PressButton(event.button);
            } else {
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
            // Takes the pointer to where the finger lifted before the button goes up; a finger
            // that is not the primary one changes nothing.
            InputState::FingerMove(event.finger, event.position);
            InputState::FingerUp(event.finger);
            break;
        }
    }
    return applied;
}

} // namespace engine

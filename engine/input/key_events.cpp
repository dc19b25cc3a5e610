/*
 * Feeds key events to InputState in order and stops at the first one whose key already went down
 * in this call. The caller keeps the events from the returned count on and passes them again next
 * frame.
 */
#include "engine/input/key_events.h"

#include "engine/input/input.h"

#include <algorithm>
#include <vector>

namespace engine {

bool RepeatPresses(KeyCode key) {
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

std::size_t ApplyKeyFrame(std::span<const KeyEvent> events) {
    std::vector<KeyCode> wentDown;
    std::size_t applied = 0;
    for (; applied < events.size(); ++applied) {
        const KeyEvent& event = events[applied];
        // For A down, A up, B down this returns 1: B waits too, so the order holds.
        if (std::find(wentDown.begin(), wentDown.end(), event.key) != wentDown.end()) {
            break; // pressed again or let go in the frame it went down: next frame
        }
        if (event.down) {
            wentDown.push_back(event.key);
            InputState::PressKey(event.key);
        } else {
            InputState::ReleaseKey(event.key);
        }
    }
    return applied;
}

} // namespace engine

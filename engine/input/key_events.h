// A platform's key events applied to the runtime's key state a frame at a time, as
// pointer_events.h does for the pointer. Every backend with a real keyboard (the window's SDL
// events, the browser page's) converts its events to these: a press and its release that arrive in
// the same frame are spread over two frames, so game code sees the press in one frame and the
// release in the next; and a held key's repeats count as new presses only for the keys that move
// something along (arrows, Backspace, Delete), since a repeated Escape or Ctrl+Z would surprise.
#pragma once

#include "engine/input/key_code.h"

#include <cstddef>
#include <span>

namespace engine {

struct KeyEvent {
    KeyCode key = KeyCode::Space;
    bool down = false;
};

// Whether the platform's repeat of a held key should reach the game as one more press.
[[nodiscard]] bool RepeatPresses(KeyCode key);

// Applies events from the front until one must wait for the next frame (the key went down in this
// frame already); the number applied. Call after InputState::BeginFrame.
std::size_t ApplyKeyFrame(std::span<const KeyEvent> events);

} // namespace engine

// Mouse, touch and keys from SDL into the runtime's input state, once per frame (frame step 1).
// Positions become drawable pixels from the bottom-left corner. A press and its release that
// arrive in the same frame are spread over two frames, as a quick tap on a phone is: game code
// and the UI then see the press in one frame and the release in the next, never both at once. Keys
// are spread the same way. A held key's repeats count as new presses only for the keys that move
// something along (arrows, Backspace, Delete): a repeated Escape or Ctrl+Z would surprise.
#pragma once

#include "engine/input/key_code.h"

#include <SDL_events.h>
#include <glm/glm.hpp>

#include <vector>

namespace engine::window {

class SdlInput {
public:
    // Keeps a pointer or key event (mouse button or motion, finger, key down or up) for the next
    // frame; false for any other event. Mouse events SDL makes up from touches are dropped: the
    // fingers come themselves. Keys the runtime has no code for are dropped too.
    bool Queue(const SDL_Event& event);

    // Starts the runtime's input frame and applies the queued events. pixelScale carries SDL's
    // window units (mouse events) to drawable pixels; drawableSize is in pixels.
    void ApplyFrame(glm::vec2 pixelScale, glm::ivec2 drawableSize);

private:
    struct KeyEvent {
        KeyCode key;
        bool down;
    };
    void ApplyKeys();

    std::vector<SDL_Event> _queued; // pointer events
    std::vector<KeyEvent> _queuedKeys;
};

} // namespace engine::window

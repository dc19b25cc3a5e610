// Mouse, touch and keys from SDL into the runtime's input state, once per frame (frame step 1).
// Positions become drawable pixels from the bottom-left corner. What belongs to which frame
// (a quick tap or key press spread over two, key repeats) is pointer_events.h's and key_events.h's
// to decide.
#pragma once

#include "engine/input/key_events.h"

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
    std::vector<SDL_Event> _queued; // pointer events
    std::vector<KeyEvent> _queuedKeys;
};

} // namespace engine::window

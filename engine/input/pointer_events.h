// A platform's pointer events, already in screen pixels from the bottom-left corner, applied to
// the runtime's pointer state a frame at a time. Every backend with real mouse and touch (the
// window's SDL events, the browser's) converts its events to these and lets this decide what
// belongs to the frame: a press and its release that arrive in the same frame are spread over two
// frames, as a quick tap on a phone is, so game code and the UI see the press in one frame and the
// release in the next, never both at once.
#pragma once

#include <glm/glm.hpp>

#include <cstddef>
#include <span>

namespace engine {

struct PointerEvent {
    enum class Kind { Press, Release, Move, FingerDown, FingerMove, FingerUp };
    Kind kind = Kind::Move;
    int button = 0;  // Press, Release: the runtime's button (0 primary, 1 secondary, 2 middle)
    long finger = 0; // Finger*: the platform's id of the finger
    glm::vec2 position{0.0f};
};

// Applies events from the front until one must wait for the next frame (a release of a button or
// finger that went down in this frame); the number applied. Call after InputState::BeginFrame.
std::size_t ApplyPointerFrame(std::span<const PointerEvent> events);

} // namespace engine

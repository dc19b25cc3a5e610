// Pointer and keyboard input as game code reads it. Positions are pixels from the bottom-left corner,
// y up. The backend writes the state once per frame, before the frame runs (frame step 1), through
// InputState; game code only reads it through Input.
#pragma once

#include "engine/input/key_code.h"

#include <glm/glm.hpp>

#include <string_view>

namespace engine {

class Input {
public:
    // Went down during this frame / went up during this frame / is held now. Buttons are 0..2
    // (0 primary, 1 secondary, 2 middle); any other number reads false, with one warning line.
    [[nodiscard]] static bool GetMouseButtonDown(int button);
    [[nodiscard]] static bool GetMouseButtonUp(int button);
    [[nodiscard]] static bool GetMouseButton(int button);
    [[nodiscard]] static glm::vec2 MousePosition();
    // "Mouse X" and "Mouse Y": the pointer's movement in the last frame in pixels times 0.1 (y up).
    // Any other name reads 0, with one warning line per name.
    [[nodiscard]] static float GetAxis(std::string_view name);

    // Went down during this frame (again while the platform repeats a held key) / went up during
    // this frame / is held now.
    [[nodiscard]] static bool GetKeyDown(KeyCode key);
    [[nodiscard]] static bool GetKeyUp(KeyCode key);
    [[nodiscard]] static bool GetKey(KeyCode key);
    // Either Ctrl / either Shift key is held.
    [[nodiscard]] static bool ControlHeld();
    [[nodiscard]] static bool ShiftHeld();
};

// The writable side of Input, for backends and test worlds.
//
// Touch: the first finger to touch the screen is pointer button 0 until it lifts; fingers that
// touch while it is down are ignored. A finger lands where it likes, so the movement axes start
// from the landing point instead of reporting the jump from the last position as a drag. A backend
// that feeds fingers here must not also feed the mouse events its platform synthesises from them
// (SDL: SDL_HINT_TOUCH_MOUSE_EVENTS "0", or skip events whose `which` is SDL_TOUCH_MOUSEID).
class InputState {
public:
    static constexpr int kButtons = 3;

    // Starts a frame: clears the went-down/went-up flags and the movement of the last frame.
    static void BeginFrame();
    static void SetPointerPosition(glm::vec2 position);
    static void PressButton(int button);
    static void ReleaseButton(int button);

    // A press that lands at `position` the way a finger does: the jump there is not movement.
    static void PressAt(glm::vec2 position, int button);

    static void FingerDown(long fingerId, glm::vec2 position);
    static void FingerMove(long fingerId, glm::vec2 position);
    static void FingerUp(long fingerId);

    static void PressKey(KeyCode key);
    static void ReleaseKey(KeyCode key);

    // Back to no button or key held, no finger down, pointer at the origin (a new runtime).
    static void Reset();
};

} // namespace engine

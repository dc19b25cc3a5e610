// Pointer input as game code reads it. Positions are pixels from the bottom-left corner, y up.
// A finger on a touch screen is button 0. The backend writes the state once per frame, before
// the frame runs (frame step 1), through InputState.
#pragma once

#include <glm/glm.hpp>

#include <array>
#include <string_view>

namespace engine {

class Input {
public:
    // Went down during this frame / went up during this frame / is held now.
    [[nodiscard]] static bool GetMouseButtonDown(int button);
    [[nodiscard]] static bool GetMouseButtonUp(int button);
    [[nodiscard]] static bool GetMouseButton(int button);
    [[nodiscard]] static glm::vec2 MousePosition();
    // "Mouse X" and "Mouse Y": the pointer's movement in the last frame in pixels times 0.1 (y up).
    // Any other name reads 0, with one warning line per name.
    [[nodiscard]] static float GetAxis(std::string_view name);
};

// The writable side of Input, for backends and test worlds.
class InputState {
public:
    static constexpr int kButtons = 3;

    // Starts a frame: clears the went-down/went-up flags and the movement of the last frame.
    static void BeginFrame();
    static void SetPointerPosition(glm::vec2 position);
    static void PressButton(int button);
    static void ReleaseButton(int button);
    // Back to no button held, pointer at the origin (a new runtime).
    static void Reset();
};

} // namespace engine

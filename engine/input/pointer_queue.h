// Pointer and key input that code hands a backend for its next frame: a headless world's whole
// input, or a script's taps and keys in a window. The backend applies it right after its own polling (frame
// step 1), so the frame loop, the UI dispatch and ray casts see it exactly as they see a player's pointer.
#pragma once

#include "engine/input/key_code.h"

#include <glm/glm.hpp>

#include <variant>
#include <vector>

namespace engine {

class PointerQueue {
public:
    void Move(glm::vec2 position);
    // Moves there first, then presses, as a mouse does: the move is this frame's movement.
    void Down(glm::vec2 position, int button = 0);
    // Presses there as a finger lands: the jump from the last position is no movement.
    void Land(glm::vec2 position, int button = 0);
    void Up(int button = 0);
    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);

    // Into the runtime's pointer state, in the order given; the queue is empty afterwards.
    void Apply();

private:
    struct MoveTo {
        glm::vec2 position;
    };
    struct Press {
        int button;
    };
    struct PressAt {
        glm::vec2 position;
        int button;
    };
    struct Release {
        int button;
    };
    struct KeyPress {
        KeyCode key;
    };
    struct KeyRelease {
        KeyCode key;
    };
    std::vector<std::variant<MoveTo, Press, PressAt, Release, KeyPress, KeyRelease>> _queued;
};

} // namespace engine

/*
 * Keeps one process-wide pointer and keyboard state, which InputState writes and Input reads.
 * BeginFrame has to run before the frame's events are fed in: it clears the down and up flags and
 * restarts the movement measure, while held flags carry over. Touches become button 0 and pointer
 * moves, so readers need not tell a finger from a mouse.
 */
#include "engine/input/input.h"

#include "engine/core/log.h"

#include <array>
#include <optional>
#include <set>
#include <string>

namespace engine {
namespace {

struct ButtonState {
    bool down = false;
    bool up = false;
    bool held = false;
};

struct PointerState {
    std::array<ButtonState, InputState::kButtons> buttons{};
    glm::vec2 position{0.0f};
    glm::vec2 frameStart{0.0f};        // where this frame's movement is measured from
    std::optional<long> primaryFinger; // the finger that is button 0 while it is down
    std::array<ButtonState, static_cast<std::size_t>(KeyCode::Count)> keys{};
};

PointerState& State() {
    static PointerState state;
    return state;
}

bool ValidButton(int button) {
    if (button >= 0 && button < InputState::kButtons) {
        return true;
    }
    // insert reports true only the first time a number is seen, so code polling a bad button every
    // frame logs it once.
    static std::set<int> warned;
    if (warned.insert(button).second) {
        LogWarning("INPUT: there is no pointer button " + std::to_string(button) + " (buttons are 0 to " +
                   std::to_string(InputState::kButtons - 1) + "); it reads as not pressed");
    }
    return false;
}

// Null for Count and anything beyond it; a negative value would wrap to a huge index and fail the
// same test.
ButtonState* Key(KeyCode key) {
    const auto index = static_cast<std::size_t>(key);
    return index < State().keys.size() ? &State().keys[index] : nullptr;
}

} // namespace

bool Input::GetMouseButtonDown(int button) { return ValidButton(button) && State().buttons[button].down; }
bool Input::GetMouseButtonUp(int button) { return ValidButton(button) && State().buttons[button].up; }
bool Input::GetMouseButton(int button) { return ValidButton(button) && State().buttons[button].held; }
glm::vec2 Input::MousePosition() { return State().position; }

float Input::GetAxis(std::string_view name) {
    // A pointer that went from x = 100 to x = 130 since frameStart reads (130 - 100) * 0.1 = 3.
    constexpr float kAxisScale = 0.1f;
    const PointerState& s = State();
    if (name == "Mouse X") {
        return (s.position.x - s.frameStart.x) * kAxisScale;
    }
    if (name == "Mouse Y") {
        return (s.position.y - s.frameStart.y) * kAxisScale;
    }
    static std::set<std::string, std::less<>> warned;
    if (!warned.contains(name)) {
        warned.emplace(name);
        LogWarning("INPUT: axis '" + std::string(name) + "' is not set up; it reads 0");
    }
    return 0.0f;
}

bool Input::GetKeyDown(KeyCode key) { return Key(key) && Key(key)->down; }
bool Input::GetKeyUp(KeyCode key) { return Key(key) && Key(key)->up; }
bool Input::GetKey(KeyCode key) { return Key(key) && Key(key)->held; }
bool Input::ControlHeld() { return GetKey(KeyCode::LeftControl) || GetKey(KeyCode::RightControl); }
bool Input::ShiftHeld() { return GetKey(KeyCode::LeftShift) || GetKey(KeyCode::RightShift); }

void InputState::BeginFrame() {
    PointerState& s = State();
    for (auto& b : s.buttons) {
        b.down = b.up = false;
    }
    for (auto& k : s.keys) {
        k.down = k.up = false;
    }
    // The last position becomes the new origin, so the axes read 0 until the pointer moves again.
    s.frameStart = s.position;
}

void InputState::SetPointerPosition(glm::vec2 position) { State().position = position; }

void InputState::PressButton(int button) {
    if (ValidButton(button)) {
        auto& b = State().buttons[button];
        b.down = b.held = true;
    }
}

void InputState::ReleaseButton(int button) {
    if (ValidButton(button)) {
        auto& b = State().buttons[button];
        // Releasing a button that is not held raises no up flag. down is left alone, so a press
        // and release within one frame show both flags with held false.
        if (b.held) {
            b.up = true;
        }
        b.held = false;
    }
}

void InputState::PressAt(glm::vec2 position, int button) {
    PointerState& s = State();
    s.position = s.frameStart = position;
    PressButton(button);
}

void InputState::FingerDown(long fingerId, glm::vec2 position) {
    PointerState& s = State();
    // Later fingers are not remembered: when the first lifts, one still on the screen does not
    // take over and must touch again.
    if (s.primaryFinger) {
        return;
    }
    s.primaryFinger = fingerId;
    PressAt(position, 0);
}

void InputState::FingerMove(long fingerId, glm::vec2 position) {
    // An empty optional equals no id, so moves are also ignored while no finger is down.
    if (State().primaryFinger == fingerId) {
        SetPointerPosition(position);
    }
}

void InputState::FingerUp(long fingerId) {
    PointerState& s = State();
    if (s.primaryFinger == fingerId) {
        s.primaryFinger.reset();
        // The position stays where the finger last was, so the release can be read there.
        ReleaseButton(0);
    }
}

void InputState::PressKey(KeyCode key) {
    if (ButtonState* k = Key(key)) {
        k->down = k->held = true;
    }
}

void InputState::ReleaseKey(KeyCode key) {
    if (ButtonState* k = Key(key)) {
        k->up = k->held;
        k->held = false;
    }
}

// The sets of warnings already given live outside this state, so a reset does not repeat them.
void InputState::Reset() { State() = PointerState{}; }

} // namespace engine

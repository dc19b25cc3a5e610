// The keys the runtime knows, named as SDL names them ("3", "Up", "Return", "Left Ctrl"), so a
// script, a log line and the window backend all speak of a key the same way.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class KeyCode {
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Up,
    Down,
    Left,
    Right,
    Return,
    Space,
    Backspace,
    Delete,
    Escape,
    Tab,
    LeftControl,
    RightControl,
    LeftShift,
    RightShift,
    LeftBracket,
    RightBracket,
    Count, // not a key: how many there are
};

// The key of an SDL key name, compared without regard to case. The keypad's digits and its Enter
// read as the main ones: a player means the same with either.
[[nodiscard]] std::optional<KeyCode> KeyFromName(std::string_view name);
// SDL's name of the key ("Left Ctrl" for LeftControl).
[[nodiscard]] std::string_view KeyName(KeyCode key);
// The digit 0..9 of Alpha0..Alpha9, nothing for any other key.
[[nodiscard]] std::optional<int> KeyDigit(KeyCode key);

} // namespace engine

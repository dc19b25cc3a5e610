/*
 * Translates between KeyCode values and their names through one table, indexed by the enumerator's
 * number. A lookup by name first folds keypad names onto the main keys, then walks the table; a
 * lookup by key indexes it directly. Digits rest on the same numbering.
 */
#include "engine/input/key_code.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace engine {
namespace {

// The entries must stand in the enum's order, since a position is cast straight to a KeyCode. A
// missing entry would still compile and leave an empty name at the end.
constexpr std::array<std::string_view, static_cast<std::size_t>(KeyCode::Count)> kNames = {
    "0",   "1",         "2",          "3",          "4",           "5",     "6",         "7",      "8",
    "9",   "A",         "B",          "C",          "D",           "E",     "F",         "G",      "H",
    "I",   "J",         "K",          "L",          "M",           "N",     "O",         "P",      "Q",
    "R",   "S",         "T",          "U",          "V",           "W",     "X",         "Y",      "Z",
    "Up",  "Down",      "Left",       "Right",      "Return",      "Space", "Backspace", "Delete", "Escape",
    "Tab", "Left Ctrl", "Right Ctrl", "Left Shift", "Right Shift", "[",     "]",
};

bool SameLetters(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // tolower is undefined for most negative values, so a char goes through unsigned
               // char first.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

std::optional<KeyCode> KeyFromName(std::string_view name) {
    constexpr std::string_view keypad = "Keypad ";
    if (name.size() > keypad.size() && SameLetters(name.substr(0, keypad.size()), keypad)) {
        const std::string_view rest = name.substr(keypad.size());
        if (SameLetters(rest, "Enter")) {
            return KeyCode::Return;
        }
        if (rest.size() == 1 && rest[0] >= '0' && rest[0] <= '9') {
            // Works because Alpha0 to Alpha9 count from 0: "Keypad 7" leaves "7", and '7' - '0' is
            // 7, which is Alpha7.
            return static_cast<KeyCode>(rest[0] - '0');
        }
        return std::nullopt;
    }
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (SameLetters(name, kNames[i])) {
            return static_cast<KeyCode>(i);
        }
    }
    return std::nullopt;
}

std::string_view KeyName(KeyCode key) {
    // A negative value wraps to a huge index, so it reads "?" just as Count does.
    const auto index = static_cast<std::size_t>(key);
    return index < kNames.size() ? kNames[index] : std::string_view("?");
}

std::optional<int> KeyDigit(KeyCode key) {
    const int index = static_cast<int>(key);
    if (index >= static_cast<int>(KeyCode::Alpha0) && index <= static_cast<int>(KeyCode::Alpha9)) {
        return index - static_cast<int>(KeyCode::Alpha0);
    }
    return std::nullopt;
}

} // namespace engine

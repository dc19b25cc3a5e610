// The browser's keyboard events as the runtime's keys: letters by the player's layout, digits and
// the rest by the key's place.
#include "engine/backend/web/page_keys.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

namespace engine::web {
namespace {

TEST(PageKeys, DomEventsFindTheKeysTheWindowWouldSee) {
    const std::vector<std::tuple<std::string_view, std::string_view, std::optional<KeyCode>>> cases = {
        {"3", "Digit3", KeyCode::Alpha3},
        {"#", "Digit3", KeyCode::Alpha3},     // Shift+3: still the 3
        {"7", "Numpad7", KeyCode::Alpha7},    // the keypad's digits are the main ones
        {"Home", "Numpad7", KeyCode::Alpha7}, // with Num Lock off too, as SDL reads it
        {"z", "KeyY", KeyCode::Z},            // a German layout: the letter on the key counts
        {"Z", "KeyZ", KeyCode::Z},
        {"я", "KeyZ", KeyCode::Z}, // a Cyrillic layout: the key's place
        {"t", "KeyT", KeyCode::T},
        {"ArrowUp", "ArrowUp", KeyCode::Up},
        {"ArrowLeft", "ArrowLeft", KeyCode::Left},
        {"Enter", "Enter", KeyCode::Return},
        {"Enter", "NumpadEnter", KeyCode::Return},
        {" ", "Space", KeyCode::Space},
        {"Backspace", "Backspace", KeyCode::Backspace},
        {"Delete", "Delete", KeyCode::Delete},
        {"Escape", "Escape", KeyCode::Escape},
        {"Control", "ControlLeft", KeyCode::LeftControl},
        {"Control", "ControlRight", KeyCode::RightControl},
        {"Shift", "ShiftLeft", KeyCode::LeftShift},
        {"F5", "F5", std::nullopt},
        {".", "Period", std::nullopt},
        {"Unidentified", "", std::nullopt}, // a phone's on-screen keyboard
    };
    for (const auto& [key, code, expected] : cases) {
        EXPECT_EQ(KeyFromDom(key, code), expected) << "key '" << key << "', code '" << code << "'";
    }
}

} // namespace
} // namespace engine::web

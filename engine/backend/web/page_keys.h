// The runtime's key for a browser keyboard event. Kept free of the browser so it can be checked
// anywhere. As in the window, a letter is the letter the player's layout puts on the key (the
// event's `key`), so Ctrl+Z undoes on every layout; a digit is the key's place (`code`), so Shift+3
// is still 3 as it is in SDL; a layout whose letters are not Latin falls back to the key's place.
#pragma once

#include "engine/input/key_code.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace engine::web {

// `key` and `code` as the DOM's KeyboardEvent gives them ("z" / "KeyZ", "3" / "Digit3",
// "ArrowUp" / "ArrowUp", " " / "Space", "Control" / "ControlLeft").
[[nodiscard]] inline std::optional<KeyCode> KeyFromDom(std::string_view key, std::string_view code) {
    auto letter = [](char c) -> std::optional<KeyCode> {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
        if (c >= 'A' && c <= 'Z') {
            return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'A'));
        }
        return std::nullopt;
    };
    auto digit = [](std::string_view prefix, std::string_view of) -> std::optional<KeyCode> {
        if (of.size() == prefix.size() + 1 && of.substr(0, prefix.size()) == prefix && of.back() >= '0' &&
            of.back() <= '9') {
            return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (of.back() - '0'));
        }
        return std::nullopt;
    };
    if (auto found = digit("Digit", code)) {
        return found;
    }
    if (auto found = digit("Numpad", code)) {
        return found;
    }
    if (key.size() == 1) {
        if (auto found = letter(key[0])) {
            return found;
        }
    }
    constexpr std::array<std::pair<std::string_view, KeyCode>, 15> kByCode{{
        {"ArrowUp", KeyCode::Up},
        {"ArrowDown", KeyCode::Down},
        {"ArrowLeft", KeyCode::Left},
        {"ArrowRight", KeyCode::Right},
        {"Enter", KeyCode::Return},
        {"NumpadEnter", KeyCode::Return},
        {"Space", KeyCode::Space},
        {"Backspace", KeyCode::Backspace},
        {"Delete", KeyCode::Delete},
        {"Escape", KeyCode::Escape},
        {"Tab", KeyCode::Tab},
        {"ControlLeft", KeyCode::LeftControl},
        {"ControlRight", KeyCode::RightControl},
        {"ShiftLeft", KeyCode::LeftShift},
        {"ShiftRight", KeyCode::RightShift},
    }};
    for (const auto& [name, runtimeKey] : kByCode) {
        if (code == name) {
            return runtimeKey;
        }
    }
    constexpr std::string_view kLetterPlace = "Key";
    if (code.size() == kLetterPlace.size() + 1 && code.substr(0, kLetterPlace.size()) == kLetterPlace) {
        return letter(code.back());
    }
    return std::nullopt;
}

} // namespace engine::web

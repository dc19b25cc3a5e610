// The theme tokens a stage may name. Each token is a folder name under the game's building
// resources ("Materials/PreBuildings/", "Images/PreBuildings/", "Prefabs/Building/{theme}/").
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace puzzle {

struct Theme {
    std::string_view token;
    // The sky a generated stage of this theme gets unless told otherwise.
    std::string_view skyColor;
};

inline constexpr std::array<Theme, 4> kThemes = {{
    {"Classic", "8FD3F4"},
    {"Modern", "A9C8E8"},
    {"Garden", "BFE3C0"},
    {"Night", "1C2340"},
}};

[[nodiscard]] const Theme* FindTheme(std::string_view token);

// "Classic, Modern, ..." for messages.
[[nodiscard]] std::string ThemeList();

} // namespace puzzle

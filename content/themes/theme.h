// A theme of the stage table ("Classic", "Garden", "Modern", "Night") as a table: the colours of its
// blocks and ground, its sky, the family its city buildings come from and the colours its clue
// signs take. A new theme is a new entry here plus its building family.
#pragma once

#include "game/flow/pool_type.h"

#include <glm/glm.hpp>

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace skyline::content {

// Which set of building recipes a theme's city is made of.
enum class BuildingFamily { TownHouses, GardenHouses, GlassTowers, NightTowers };

struct Theme {
    std::string token;               // as the stage table spells it
    std::array<glm::vec3, kTallestBlock> blocks; // block colour of heights 1..6
    glm::vec3 ground;                // the board's foundation and the city floor
    glm::vec3 sky;                   // background when no stage colour is given (lobby, gallery)
    BuildingFamily family;
    glm::vec3 edge;       // trim of blocks; lit (emissive) on a night theme
    bool night = false;   // windows, lamps and edges glow
    glm::vec3 signMet;    // a clue sign whose count is satisfied
    glm::vec3 signBroken; // one whose count is wrong
    glm::vec3 wall;       // the family's main wall colour
    glm::vec3 roof;       // roofs and caps
    glm::vec3 accent;     // details: awnings, neon, flowers
    // Numerals and marks: the dark ink on light surfaces, the chalk on dark ones (see InkOn).
    glm::vec3 ink;
    glm::vec3 chalk;
};

// "RRGGBB" to 0..1 channels; anything else reads as magenta so a typo shows on screen.
[[nodiscard]] glm::vec3 Hex(std::string_view rrggbb);

// Every theme, in the order of the table in the art direction.
[[nodiscard]] std::span<const Theme> Themes();
// The theme with that token, or null.
[[nodiscard]] const Theme* FindTheme(std::string_view token);
// The theme for a token, falling back to the first one with one warning line for an unknown token,
// so a stage with a misspelt theme still plays.
[[nodiscard]] const Theme& ThemeOrDefault(std::string_view token);

// The contrast of two colours as the web's accessibility rules measure it, 1 (none) to 21.
[[nodiscard]] float ContrastRatio(glm::vec3 a, glm::vec3 b);
// The theme's ink or its chalk, whichever reads better on `surface`.
[[nodiscard]] glm::vec3 InkOn(const Theme& theme, glm::vec3 surface);

// The height of a block of height h (1..6) and the side of every piece's footprint.
[[nodiscard]] constexpr float BlockHeight(int h) { return 0.55f * static_cast<float>(h) + 0.1f; }
constexpr float kFootprint = 0.86f;

} // namespace skyline::content

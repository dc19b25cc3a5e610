/*
 * Turns hex strings into the table of four themes and answers which theme a stage wears and which
 * of its two inks reads on a surface. The table is built once, at the first call that needs it,
 * and the lookups hand out pointers and references into it, so they stay good until the program
 * ends. A stage's token goes through ThemeOrDefault to FindTheme, and the first entry stands in
 * when nothing matches. Separately, InkOn compares the theme's ink and chalk by ContrastRatio.
 */
#include "content/themes/theme.h"

#include "engine/core/log.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace skyline::content {

glm::vec3 Hex(std::string_view rrggbb) {
    unsigned value = 0;
    auto [end, error] = std::from_chars(rrggbb.data(), rrggbb.data() + rrggbb.size(), value, 16);
    // Three checks, since from_chars alone accepts a short string and stops quietly at a bad
    // digit: "12G456" parses as 0x12, but its end is not the string's end. Either letter case is
    // accepted, a leading '#' is not.
    if (rrggbb.size() != 6 || error != std::errc() || end != rrggbb.data() + rrggbb.size()) {
        return {1.0f, 0.0f, 1.0f};
    }
    // "AB4A36" gives the bytes 171, 74 and 54, so about 0.67, 0.29 and 0.21.
    return glm::vec3((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF) / 255.0f;
}

namespace {

// In order of height, so the colour of height h lands at index h - 1.
std::array<glm::vec3, kTallestBlock> Blocks(std::string_view a, std::string_view b, std::string_view c,
                                            std::string_view d, std::string_view e, std::string_view f) {
    return {Hex(a), Hex(b), Hex(c), Hex(d), Hex(e), Hex(f)};
}

const std::array<Theme, 4>& Table() {
    // The initialisers follow the order of Theme's fields, as C++ demands; an entry that leaves
    // out night gets false. Keep the entry meant as the fallback first.
    static const std::array<Theme, 4> table = {{
        {.token = "Classic",
         // The first a shade deeper than the brick B5523B it was, so white numerals read on it.
         .blocks = Blocks("AB4A36", "C96F45", "D98E55", "E3AE6E", "EBCB8F", "F3E2B6"),
         .ground = Hex("CFC6B0"),
         .sky = Hex("8FD3F4"),
         .family = BuildingFamily::TownHouses,
         .edge = Hex("F4EBDD"),
         .signMet = Hex("2F7D4F"),
         .signBroken = Hex("C0392B"),
         .wall = Hex("E8D9BE"),
         .roof = Hex("A4462F"),
         .accent = Hex("3E6B8A"),
         .ink = Hex("120A06"),
         .chalk = Hex("FFFFFF")},
        {.token = "Garden",
         // The first a shade deeper than the moss 5E7F3A it was, so white numerals read on its lit top.
         .blocks = Blocks("557433", "6F9A45", "84B257", "9CC76E", "B8DA8C", "D3EBAF"),
         .ground = Hex("D8E3C2"),
         .sky = Hex("CFE9E4"),
         .family = BuildingFamily::GardenHouses,
         .edge = Hex("F2F5E6"),
         .signMet = Hex("2E6B3A"),
         .signBroken = Hex("B8452F"),
         .wall = Hex("F1EAD8"),
         .roof = Hex("7A5B3F"),
         .accent = Hex("E58FA8"),
         .ink = Hex("0A1206"),
         .chalk = Hex("FFFFFF")},
        {.token = "Modern",
         // The second a shade deeper than the 5B7390 it was, on which no ink read well.
         .blocks = Blocks("4A5D73", "536A88", "6F8AAB", "88A3C2", "A7BFD8", "C8DAEC"),
         .ground = Hex("D5D9DE"),
         .sky = Hex("B9D3EA"),
         .family = BuildingFamily::GlassTowers,
         .edge = Hex("E9EDF2"),
         .signMet = Hex("2E8B57"), // green: a teal read as one more blue block
         .signBroken = Hex("C2413A"),
         .wall = Hex("C9D1DA"),
         .roof = Hex("59636E"),
         .accent = Hex("F2A541"),
         .ink = Hex("060B12"),
         .chalk = Hex("FFFFFF")},
        {.token = "Night",
         // The last a shade deeper than the 8169C2 it was, so white numerals read on it.
         .blocks = Blocks("2E2A5C", "3D3775", "51468F", "6857A8", "7C64BD", "9D84DD"),
         .ground = Hex("1F2233"),
         .sky = Hex("141833"),
         .family = BuildingFamily::NightTowers,
         .edge = Hex("FFD27A"),
         .night = true,
         .signMet = Hex("FFD27A"),
         .signBroken = Hex("FF5A7A"),
         .wall = Hex("2A2D48"),
         .roof = Hex("1A1C2E"),
         .accent = Hex("FF4FD8"),
         .ink = Hex("0A0816"),
         .chalk = Hex("FFFFFF")},
    }};
    return table;
}

} // namespace

std::span<const Theme> Themes() { return Table(); }

namespace {

// Undoes the sRGB curve before weighting, because stored channel values are not proportional to
// light. The weights add up to 1, so black gives 0 and white 1.
float RelativeLuminance(glm::vec3 colour) {
    const auto linear = [](float c) {
        return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(colour.r) + 0.7152f * linear(colour.g) + 0.0722f * linear(colour.b);
}

} // namespace

float ContrastRatio(glm::vec3 a, glm::vec3 b) {
    // Clamping keeps the ratio within 1 to 21: white on black is 1.05 / 0.05 = 21. The larger
    // luminance goes on top, so the order of the arguments does not matter.
    const float la = RelativeLuminance(glm::clamp(a, 0.0f, 1.0f));
    const float lb = RelativeLuminance(glm::clamp(b, 0.0f, 1.0f));
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

glm::vec3 InkOn(const Theme& theme, glm::vec3 surface) {
    // A tie goes to the ink. On Classic's first block, AB4A36, chalk scores about 5.6 and ink
    // about 3.5, so chalk is chosen.
    return ContrastRatio(theme.ink, surface) >= ContrastRatio(theme.chalk, surface) ? theme.ink : theme.chalk;
}

const Theme* FindTheme(std::string_view token) {
    // The match is exact, case included: "night" does not find "Night".
    for (const Theme& theme : Table()) {
        if (theme.token == token) {
            return &theme;
        }
    }
    return nullptr;
}

const Theme& ThemeOrDefault(std::string_view token) {
    if (const Theme* theme = FindTheme(token)) {
        return *theme;
    }
    // Logged at each call with an unknown token, not once per token.
    engine::LogWarning("CONTENT: no theme '" + std::string(token) + "'; the stage is dressed as " +
                       Table().front().token);
    return Table().front();
}

} // namespace skyline::content

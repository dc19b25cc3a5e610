// The characters the text atlas holds, and so every character the game can draw: Latin-1 and the
// punctuation, arrows and check marks UI text tends to use; anything else is drawn as U+FFFD. The
// browser build ships its font cut down to exactly these.
#pragma once

#include <array>
#include <cstdint>

namespace engine::window {

struct CodeRange {
    uint32_t first;
    int count;
};

inline constexpr std::array<CodeRange, 11> kGlyphRanges{{{0x20, 95},
                                                         {0xA0, 96},
                                                         {0x2010, 24},
                                                         {0x2030, 16},
                                                         {0x20AC, 1},
                                                         {0x2190, 4},
                                                         {0x2713, 5},
                                                         {0x25A0, 2},
                                                         {0x25CF, 1},
                                                         {0x2605, 2},
                                                         {0xFFFD, 1}}};
inline constexpr uint32_t kReplacementCharacter = 0xFFFD;

} // namespace engine::window

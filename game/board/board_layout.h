// Where the cells of an N x N block stand: the play board and the lobby's miniature cities both
// centre their lines on their root this way, so a city stands where its block was played.
#pragma once

namespace skyline {

// The offset of a row or column index, centred on 0: for 4 lines -1.5, -0.5, 0.5, 1.5 times length,
// for 5 lines -2 .. 2 times length.
[[nodiscard]] constexpr float CalculateLayoutOffset(int index, int total, float length) {
    const int half = total / 2;
    const float centred = static_cast<float>(index - half) + (total % 2 == 0 ? 0.5f : 0.0f);
    return centred * length;
}

} // namespace skyline

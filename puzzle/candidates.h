// The reasoning board shared by the solver and the grader: a bitmask of the heights still
// possible in every cell, and the 2N lines (rows, then columns) with the clue at each end.
#pragma once

#include "puzzle/puzzle.h"

#include <array>
#include <bit>
#include <cstdint>

namespace puzzle {

// Bit h - 1 is set while height h is still possible.
using Mask = std::uint16_t;
using Candidates = std::array<Mask, kMaxCells>;

[[nodiscard]] inline Mask HeightBit(int height) { return static_cast<Mask>(1u << (height - 1)); }
// Spelled out rather than std::has_single_bit: without a popcount instruction in the target,
// that one becomes a library call, and this test runs in the innermost loops.
[[nodiscard]] inline bool IsSingle(unsigned mask) { return mask != 0 && (mask & (mask - 1)) == 0; }

// Set bits of a board-sized mask (at most kMaxSize bits), from a table for the same reason.
inline constexpr std::array<std::uint8_t, 1u << kMaxSize> kBitCounts = [] {
    std::array<std::uint8_t, 1u << kMaxSize> counts{};
    for (unsigned mask = 1; mask < counts.size(); ++mask) {
        counts[mask] = static_cast<std::uint8_t>(counts[mask >> 1] + (mask & 1u));
    }
    return counts;
}();
[[nodiscard]] inline int CountOf(unsigned mask) { return kBitCounts[mask]; }
[[nodiscard]] inline int HeightOf(Mask single) { return std::countr_zero(static_cast<unsigned>(single)) + 1; }

// A row walked by column or a column walked by row; the front clue is read from the end at
// cells[0], the back clue from the end at cells[size - 1].
struct BoardLine {
    std::array<std::uint8_t, kMaxSize> cells{};
    int front = 0;
    int back = 0;
};

struct Layout {
    int size = 0;
    Mask full = 0;
    // Rows 0..size-1 first, then columns; cell [r, c] lies on line r and line size + c.
    std::array<BoardLine, 2 * kMaxSize> lines{};
    // The puzzle's given heights, 0 where none.
    std::array<int, kMaxCells> givens{};

    [[nodiscard]] int LineCount() const { return 2 * size; }
    [[nodiscard]] int CellCount() const { return size * size; }
    // The row and the column through a cell, one bit per line.
    [[nodiscard]] std::uint32_t LinesThrough(int cell) const {
        return (1u << (cell / size)) | (1u << (size + cell % size));
    }
};

[[nodiscard]] Layout MakeLayout(const Puzzle& puzzle);

// Every cell open to every height, but a given cell holding its height alone.
[[nodiscard]] Candidates OpenCandidates(const Layout& layout);

// The grid of a board whose every cell holds one height.
[[nodiscard]] Grid GridOf(const Layout& layout, const Candidates& candidates);

} // namespace puzzle

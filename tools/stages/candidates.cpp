#include "tools/stages/candidates.h"

namespace stages {
Layout MakeLayout(const Puzzle& puzzle) {
    Layout layout;
    const int n = puzzle.size;
    layout.size = n;
    layout.full = static_cast<Mask>((1u << n) - 1);
    for (int i = 0; i < n; ++i) {
        BoardLine& row = layout.lines[i];
        BoardLine& column = layout.lines[n + i];
        for (int j = 0; j < n; ++j) {
            row.cells[j] = static_cast<std::uint8_t>(i * n + j);
            column.cells[j] = static_cast<std::uint8_t>(j * n + i);
        }
        // Which side reads which end follows the side table of the board rules: South reads
        // row k from column 0, North row n-1-k from the far end, West column n-1-k from row 0,
        // East column k from the far end.
        row.front = puzzle.Clue(Side::South, i);
        row.back = puzzle.Clue(Side::North, n - 1 - i);
        column.front = puzzle.Clue(Side::West, n - 1 - i);
        column.back = puzzle.Clue(Side::East, i);
    }
    return layout;
}

Candidates OpenCandidates(const Layout& layout) {
    Candidates candidates{};
    for (int cell = 0; cell < layout.CellCount(); ++cell) {
        candidates[cell] = layout.full;
    }
    return candidates;
}

Grid GridOf(const Layout& layout, const Candidates& candidates) {
    Grid grid(layout.CellCount());
    for (int cell = 0; cell < layout.CellCount(); ++cell) {
        grid[cell] = HeightOf(candidates[cell]);
    }
    return grid;
}

} // namespace stages

#include "puzzle/candidates.h"

#include "puzzle/board_lines.h"

namespace puzzle {

Layout MakeLayout(const Puzzle& puzzle) {
    Layout layout;
    const int n = puzzle.size;
    layout.size = n;
    layout.full = static_cast<Mask>((1u << n) - 1);
    layout.givens = puzzle.givens;
    for (int i = 0; i < n; ++i) {
        BoardLine& row = layout.lines[i];
        BoardLine& column = layout.lines[n + i];
        for (int j = 0; j < n; ++j) {
            row.cells[j] = static_cast<std::uint8_t>(i * n + j);
            column.cells[j] = static_cast<std::uint8_t>(j * n + i);
        }
    }
    // Which line each side's clue sits on, and at which end, comes from the board rules' side
    // table; its first two steps on a 2 x 2 board say whether a side walks rows or columns and in
    // which direction, which a 1 x 1 board cannot show.
    for (Side side : kSides) {
        const CellIndex first = *LineCell(side, 0, 0, 2);
        const CellIndex second = *LineCell(side, 0, 1, 2);
        const bool walksRow = first.Row == second.Row;
        const bool fromFront = walksRow ? first.Column < second.Column : first.Row < second.Row;
        for (int k = 0; k < n; ++k) {
            const CellIndex start = *LineCell(side, k, 0, n);
            BoardLine& line = layout.lines[walksRow ? start.Row : n + start.Column];
            (fromFront ? line.front : line.back) = puzzle.Clue(side, k);
        }
    }
    return layout;
}

Candidates OpenCandidates(const Layout& layout) {
    Candidates candidates{};
    for (int cell = 0; cell < layout.CellCount(); ++cell) {
        const int given = layout.givens[cell];
        candidates[cell] = given != 0 ? HeightBit(given) : layout.full;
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

} // namespace puzzle

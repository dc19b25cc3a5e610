/*
 * Converts a board between a Puzzle, a flat row-major Grid and a stage record, and judges finished
 * grids. CluesOf reads a grid from all four sides, while StageOf and PuzzleOf carry clues into and
 * out of the record. IsSolution goes through StageOf to GameAccepts, so puzzles and stage records
 * are held to the same CheckResult. A record carries no givens, so IsSolution compares them
 * itself.
 */
#include "puzzle/puzzle.h"

#include "puzzle/board_lines.h"
#include "puzzle/board_rules.h"
#include "puzzle/board_size.h"
#include "puzzle/height_grid.h"
#include "puzzle/visible_count.h"

#include <algorithm>

namespace puzzle {

int Puzzle::ClueCount() const {
    int count = 0;
    for (const auto& side : clues) {
        for (int k = 0; k < size; ++k) {
            count += side[k] != 0 ? 1 : 0;
        }
    }
    return count;
}

int Puzzle::GivenCount() const {
    int count = 0;
    // Capped because givens holds kMaxCells entries whatever size says: size 10 would reach index
    // 99, past the last one, 80.
    for (int cell = 0; cell < std::min(size * size, kMaxCells); ++cell) {
        count += givens[cell] != 0 ? 1 : 0;
    }
    return count;
}

std::array<int, kMaxSize> LineCells(int size, Side side, int k) {
    // Entries from size on stay 0, which is also the index of a real cell, so callers must stop at
    // size.
    std::array<int, kMaxSize> cells{};
    for (int step = 0; step < size; ++step) {
        const CellIndex cell = *LineCell(side, k, step, size);
        cells[step] = cell.Row * size + cell.Column;
    }
    return cells;
}

Grid GivensOf(const Puzzle& puzzle) {
    return Grid(puzzle.givens.begin(), puzzle.givens.begin() + puzzle.size * puzzle.size);
}

Puzzle CluesOf(const Grid& grid, int size) {
    Puzzle puzzle;
    puzzle.size = size;
    std::vector<int> line(static_cast<std::size_t>(size));
    for (Side side : kSides) {
        for (int k = 0; k < size; ++k) {
            const auto cells = LineCells(size, side, k);
            for (int step = 0; step < size; ++step) {
                line[step] = grid[cells[step]];
            }
            puzzle.Clue(side, k) = VisibleCount(line).value_or(0);
        }
    }
    return puzzle;
}

cfg::Stage StageOf(const Puzzle& puzzle, const StageLabels& labels) {
    std::vector<cfg::DrectionTip> tips;
    for (Side side : kSides) {
        const auto& clues = puzzle.clues[static_cast<int>(side)];
        tips.emplace_back(side, std::vector<int32_t>(clues.begin(), clues.begin() + puzzle.size));
    }
    return cfg::Stage(labels.id, labels.theme, labels.name, labels.skyColor, std::move(tips));
}

Puzzle PuzzleOf(const cfg::Stage& stage) {
    Puzzle puzzle;
    // The clamp keeps the indexes below inside the fixed arrays; at size 0 no clue is copied.
    puzzle.size = std::clamp(BoardSize(stage), 0, kMaxSize);
    for (const cfg::DrectionTip& tip : stage.DrectionTips()) {
        if (!IsBoardSide(tip.Direction())) {
            continue;
        }
        const auto& amount = tip.Amount();
        for (int k = 0; k < puzzle.size && k < static_cast<int>(amount.size()); ++k) {
            int& clue = puzzle.Clue(tip.Direction(), k);
            // A 0 counts as not yet set, so a later tip for the same side only fills gaps: {3, 0}
            // followed by {1, 2} gives 3 and 2.
            if (clue == 0) {
                clue = amount[static_cast<std::size_t>(k)];
            }
        }
    }
    return puzzle;
}

bool IsSolution(const Puzzle& puzzle, const Grid& grid) {
    // Must come first, since the loop below indexes both givens and grid up to size * size.
    if (puzzle.size < 1 || puzzle.size > kMaxSize ||
        static_cast<int>(grid.size()) != puzzle.size * puzzle.size) {
        return false;
    }
    for (int cell = 0; cell < puzzle.size * puzzle.size; ++cell) {
        if (puzzle.givens[cell] != 0 && puzzle.givens[cell] != grid[cell]) {
            return false;
        }
    }
    return GameAccepts(StageOf(puzzle, StageLabels{}), grid, puzzle.size);
}

bool GameAccepts(const cfg::Stage& stage, const Grid& grid, int size) {
    if (size < 1 || static_cast<int>(grid.size()) != size * size) {
        return false;
    }
    HeightGrid board(size);
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
            board.Set(row, column, grid[row * size + column]);
        }
    }
    return CheckResult(board, stage);
}

} // namespace puzzle

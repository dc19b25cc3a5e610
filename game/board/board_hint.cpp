/*
 * Walks the grader's deductions in order and stops at the first cell holding another height, wrong
 * or empty.
 */
#include "game/board/board_hint.h"

namespace skyline {

std::optional<BoardHint> NextHint(const cfg::Stage& stage, const std::vector<int>& heights) {
    const puzzle::Puzzle puzzle = puzzle::PuzzleOf(stage);
    const int n = puzzle.size;
    if (n < 1 || static_cast<int>(heights.size()) != n * n) {
        return std::nullopt;
    }
    for (const puzzle::Deduction& step : puzzle::DeductionOrder(puzzle)) {
        if (heights[static_cast<std::size_t>(step.cell)] != step.height) {
            // Cells are numbered row by row: with n = 4, cell 6 is row 1, column 2.
            return BoardHint{step.cell / n, step.cell % n, step.height, step};
        }
    }
    return std::nullopt;
}

} // namespace skyline

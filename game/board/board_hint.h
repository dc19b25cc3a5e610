// Hints for the play scene: the next cell that the human-style grader settles from the signs and
// the board does not hold yet, with its height and the step that settled it. The game puts the step
// into words as the player sees the board.
#pragma once

#include "puzzle/cfg/stage.h"
#include "puzzle/grader.h"
#include "puzzle/puzzle.h"

#include <optional>
#include <vector>

namespace skyline {

struct BoardHint {
    int row = 0;
    int col = 0;
    int height = 0;
    puzzle::Deduction step; // the rule, the clues it read and the line it worked on
};

// `heights` is the board row by row, 0 for an empty cell. The first cell, in the order the grader
// settles them, whose height on the board is not the settled one; none when the board holds every
// cell the grader settles (solved, or stalled where only a guess would go on).
[[nodiscard]] std::optional<BoardHint> NextHint(const cfg::Stage& stage, const std::vector<int>& heights);

} // namespace skyline

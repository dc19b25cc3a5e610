// The finished boards of the small sizes whose own full set of clues needs no harder deduction
// than an easy grade's, and no easier one. At 5 x 5 they are 644 of 161,280 Latin squares for
// bounds and 804 for singles: drawing random squares until one would do took hundreds of draws,
// most of the time an easy stage takes, and a count of draws as uneven from seed to seed as a
// lottery's. Listed once, a draw is one pick. Needing the grade already, such a board keeps
// needing it as clues go, so every order of taking them away ends on a stage of that grade.
#pragma once

#include "puzzle/grader.h"
#include "puzzle/puzzle.h"
#include "puzzle/rng.h"

#include <vector>

namespace puzzle {

// Whether there is a list for that size and grade: 4 x 4 bounds, 5 x 5 bounds and singles (no
// 4 x 4 square needs singles for its full clues).
[[nodiscard]] bool ListsEasySquares(int size, Grade grade);
// One of the listed squares, each as likely as the others. Only for a size and grade listed.
[[nodiscard]] Grid DrawEasySquare(int size, Grade grade, Rng& rng);
// Every square of the list: those whose full clues GradeStage solves, needing that grade.
[[nodiscard]] std::vector<Grid> EasySquares(int size, Grade grade);

} // namespace puzzle

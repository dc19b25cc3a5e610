// Finished boards whose own clues pin them down. From 6 x 6 up, few random Latin squares are
// determined by all of their clues (none in hundreds at 7 x 7), so a generator needs boards
// nudged until they are.
#pragma once

#include "puzzle/puzzle.h"
#include "puzzle/rng.h"

#include <chrono>

namespace puzzle {

// Reshapes the square with cycle swaps, which keep it Latin, until the solver's propagation
// alone fills the board from the square's full clue set: the board is then its clues' only
// solution. Gives up after a bounded number of swaps, or at the deadline, and returns false;
// the square is then left somewhere along the way.
[[nodiscard]] bool SettleSquare(Grid& square, int size, Rng& rng,
                                std::chrono::steady_clock::time_point deadline);

} // namespace puzzle

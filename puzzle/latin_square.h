// Random finished boards: Latin squares of heights 1..size.
#pragma once

#include "puzzle/puzzle.h"
#include "puzzle/rng.h"

namespace puzzle {

// Row by row, each row a random perfect matching of columns to the heights their column still
// lacks; such a matching always exists, so no row ever has to be undone.
[[nodiscard]] Grid RandomLatinSquare(int size, Rng& rng);

// Swaps the heights of `cell` and `height` along the cycle that alternates between them through
// rows and columns from that cell; the result is again a Latin square. Nothing happens when the
// cell already holds that height.
void SwapCycle(Grid& grid, int size, int cell, int height);

} // namespace puzzle

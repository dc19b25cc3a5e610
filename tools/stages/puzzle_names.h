// The stage tool works in the puzzle library's terms throughout (puzzles, grids, grades, the
// solver and the generator), so its namespace takes the library's names as its own.
#pragma once

#include "puzzle/puzzle.h"

namespace stages {

using namespace puzzle;

} // namespace stages

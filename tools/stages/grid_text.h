// A board as text, seen from above with North at the top and East on the right, the clues of
// each side along its edge ("." where a line has none). Rows of the board run left to right
// (row 0 at the West edge), columns bottom to top (column 0 at the South edge). A given height
// shows with a "*" before it, with or without a grid.
#pragma once

#include "tools/stages/puzzle_names.h"

#include <optional>
#include <string>

namespace stages {

// Without a grid the cells other than givens show as "."; every line ends with a newline.
[[nodiscard]] std::string RenderBoard(const Puzzle& puzzle, const std::optional<Grid>& grid = std::nullopt);

} // namespace stages

// The board size N of a stage: the entry count of its first clue list. Every consumer of a stage
// (rules, board construction, palette, layout) sizes the board through here.
#pragma once

#include "puzzle/cfg/stage.h"

namespace puzzle {

// 0 for a stage without clue lists, which the play scene refuses before building a board.
[[nodiscard]] inline int BoardSize(const cfg::Stage& stage) {
    const auto& tips = stage.DrectionTips();
    return tips.empty() ? 0 : static_cast<int>(tips.front().Amount().size());
}

} // namespace puzzle

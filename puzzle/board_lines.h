// How the clue lines of each side run across the board. Cell [row, column]: row grows along +x
// (towards East), column along +z (towards North). Clue 0 of a side is the line at the far left of
// a viewer facing the board from that side; step 0 is the cell nearest to the viewer.
#pragma once

#include "puzzle/cfg/direction_type.h"

#include <optional>

namespace puzzle {

struct CellIndex {
    int Row = 0;
    int Column = 0;

    friend bool operator==(const CellIndex&, const CellIndex&) = default;
};

[[nodiscard]] constexpr bool IsBoardSide(cfg::DirectionType side) {
    return side == cfg::DirectionType::East || side == cfg::DirectionType::South ||
           side == cfg::DirectionType::West || side == cfg::DirectionType::North;
}

// The cell met at `step` (0..size-1) along clue line `line` (0..size-1) of `side` on a board of
// `size` x `size`; none for a side outside the four.
[[nodiscard]] constexpr std::optional<CellIndex> LineCell(cfg::DirectionType side, int line, int step,
                                                          int size) {
    switch (side) {
    case cfg::DirectionType::East:
        return CellIndex{size - 1 - step, line};
    case cfg::DirectionType::South:
        return CellIndex{line, step};
    case cfg::DirectionType::West:
        return CellIndex{step, size - 1 - line};
    case cfg::DirectionType::North:
        return CellIndex{size - 1 - line, size - 1 - step};
    }
    return std::nullopt;
}

} // namespace puzzle

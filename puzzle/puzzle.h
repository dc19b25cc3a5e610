// A stage as the solver, the grader and the generator reason about it: board size, the clue of every line of
// every side, the heights given in advance on some cells, and the board geometry that says which cells a
// viewer on each side walks past.
#pragma once

#include "puzzle/cfg/direction_type.h"
#include "puzzle/cfg/stage.h"

#include <array>
#include <string>
#include <vector>

namespace puzzle {

// Boards up to 9 x 9, so heights fit one digit; the game plays 3 to 5.
inline constexpr int kMaxSize = 9;
inline constexpr int kMaxCells = kMaxSize * kMaxSize;

using Side = cfg::DirectionType;
inline constexpr std::array<Side, 4> kSides = {Side::East, Side::South, Side::West, Side::North};

struct Puzzle {
    int size = 0;
    // clues[side][k]: buildings seen from that side along its line k; 0 means no clue.
    std::array<std::array<int, kMaxSize>, 4> clues{};
    // givens[row * size + column]: a height placed before play starts; 0 means none. The game's
    // table has no place for them: boards of some sizes and grades exist only with them.
    std::array<int, kMaxCells> givens{};

    [[nodiscard]] int& Clue(Side side, int k) { return clues[static_cast<int>(side)][k]; }
    [[nodiscard]] int Clue(Side side, int k) const { return clues[static_cast<int>(side)][k]; }
    [[nodiscard]] int ClueCount() const;
    [[nodiscard]] int GivenCount() const;
    friend bool operator==(const Puzzle&, const Puzzle&) = default;
};

// Heights in row-major order, cell [row, column] at row * size + column.
using Grid = std::vector<int>;

// The cells of line k of a side, in the order in which a viewer on that side meets them.
[[nodiscard]] std::array<int, kMaxSize> LineCells(int size, Side side, int k);

// The puzzle's givens as a grid, 0 where none.
[[nodiscard]] Grid GivensOf(const Puzzle& puzzle);

// Every clue a finished grid shows, on all four sides.
[[nodiscard]] Puzzle CluesOf(const Grid& grid, int size);

struct StageLabels {
    int id = 0;
    std::string theme;
    std::string name;
    std::string skyColor;
};

// Four lists, East, South, West and North, each with one entry per line.
[[nodiscard]] cfg::Stage StageOf(const Puzzle& puzzle, const StageLabels& labels);

// The stage record's clues as a puzzle: a line clued twice keeps its first clue, and lists past the
// board's edge are cut there.
[[nodiscard]] Puzzle PuzzleOf(const cfg::Stage& stage);

// True when the rule check the play scene runs (board_rules.h) accepts the grid as a finished
// board of the puzzle and the grid keeps every given height.
[[nodiscard]] bool IsSolution(const Puzzle& puzzle, const Grid& grid);

// The same check on a stage record as the table holds it, for a board of size x size.
[[nodiscard]] bool GameAccepts(const cfg::Stage& stage, const Grid& grid, int size);

} // namespace puzzle

#include "tools/stages/grid_text.h"

namespace stages {
namespace {

// Appending rather than "literal + temporary" keeps GCC 12's false -Wrestrict quiet in optimised builds.
std::string Entry(int value, bool given = false) {
    return value == 0 ? " ." : std::string(given ? "*" : " ").append(std::to_string(value));
}

} // namespace

std::string RenderBoard(const Puzzle& puzzle, const std::optional<Grid>& grid) {
    const int n = puzzle.size;
    std::string text;
    auto edge = [&](Side side, bool reversed) {
        text += "  ";
        for (int row = 0; row < n; ++row) {
            text += Entry(puzzle.Clue(side, reversed ? n - 1 - row : row));
        }
        text += "\n";
    };
    // North's line k is row n-1-k and South's is row k: both edges list rows left to right.
    edge(Side::North, true);
    for (int column = n - 1; column >= 0; --column) {
        // West's line k is column n-1-k, East's is column k.
        text += Entry(puzzle.Clue(Side::West, n - 1 - column));
        for (int row = 0; row < n; ++row) {
            const int given = puzzle.givens[row * n + column];
            text += Entry(grid ? (*grid)[row * n + column] : given, given != 0);
        }
        text += Entry(puzzle.Clue(Side::East, column)) + "\n";
    }
    edge(Side::South, false);
    return text;
}

} // namespace stages

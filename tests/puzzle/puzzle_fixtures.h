// Small builders for the puzzle library's tests: puzzles from clue lists, grids from rows.
#pragma once

#include "puzzle/puzzle.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace puzzle::testing {

// Clue lists per side as the stage table writes them: entry k is line k, 0 = no clue.
inline Puzzle MakePuzzle(int size, std::vector<int> east, std::vector<int> south, std::vector<int> west,
                         std::vector<int> north) {
    Puzzle puzzle;
    puzzle.size = size;
    const std::vector<int>* lists[4] = {&east, &south, &west, &north};
    for (int side = 0; side < 4; ++side) {
        for (int k = 0; k < static_cast<int>(lists[side]->size()) && k < kMaxSize; ++k) {
            puzzle.clues[side][k] = (*lists[side])[k];
        }
    }
    return puzzle;
}

// The puzzle with heights given at cells, as (cell, height) pairs.
inline Puzzle WithGivens(Puzzle puzzle, std::initializer_list<std::pair<int, int>> givens) {
    for (const auto& [cell, height] : givens) {
        puzzle.givens[cell] = height;
    }
    return puzzle;
}

// Rows of heights, row 0 first, flattened the way Grid holds them.
inline Grid MakeGrid(std::initializer_list<std::initializer_list<int>> rows) {
    Grid grid;
    for (const auto& row : rows) {
        grid.insert(grid.end(), row.begin(), row.end());
    }
    return grid;
}

} // namespace puzzle::testing

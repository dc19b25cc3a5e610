// Small builders for the stage tool's tests: puzzles from clue lists, tables from records.
#pragma once

#include "game/puzzle/puzzle.h"

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

namespace stages::testing {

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

// A record of the stage table with the clue lists per side, labelled "Stage <id>" under a theme
// and sky the checker accepts.
inline nlohmann::json StageRecord(int id, std::vector<int> east, std::vector<int> south,
                                  std::vector<int> west, std::vector<int> north) {
    return {{"id", id},
            {"Theme", "Modern"},
            {"Name", "Stage " + std::to_string(id)},
            {"SkyColor", "A9C8E8"},
            {"drectionTips",
             {{{"direction", 0}, {"amount", east}},
              {{"direction", 1}, {"amount", south}},
              {{"direction", 2}, {"amount", west}},
              {{"direction", 3}, {"amount", north}}}}};
}

} // namespace stages::testing

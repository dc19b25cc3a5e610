// Between the stage table's records and the tool's puzzles: the shape checks a record must pass
// before it can be reasoned about, and records written in the table's own keys.
#pragma once

#include "puzzle/cfg/stage.h"
#include "tools/stages/puzzle_names.h"
#include "tools/stages/table_reading.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace stages {

// Heights up to 6 are all the game's piece pools hold, so a shipped board is at most 6 x 6.
inline constexpr int kGameMaxSize = 6;

// One fault of a record's clue lists, at the key path the table reader would name.
struct ShapeProblem {
    std::string key;
    std::string message;
};

struct StageShape {
    // Present when the stage can be reasoned about: some list, a board of 1..maxSize, every list
    // at most that long, every side and clue in range, no line given two different clues, and
    // givens, if any, as rows of heights in range.
    std::optional<Puzzle> puzzle;
    std::vector<ShapeProblem> problems;
};

// maxSize is the largest board that is read: kGameMaxSize for the shipped table. A larger board
// is a problem and gets no puzzle, so that nobody spends time solving it.
[[nodiscard]] StageShape ReadShape(const TableEntry& entry, int maxSize = kGameMaxSize);

// Rows of heights, row 0 first, as the game indexes cells [row, column].
[[nodiscard]] nlohmann::ordered_json GridJson(const Grid& grid, int size);

// The record as the table file holds it; a puzzle with givens adds them under kGivensKey, which
// the game's reader passes over.
[[nodiscard]] nlohmann::ordered_json RecordJson(const cfg::Stage& stage, const Puzzle* givens = nullptr);

} // namespace stages

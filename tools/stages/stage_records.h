// Between the stage table's records and the tool's puzzles: the shape checks a record must pass
// before it can be reasoned about, and records written in the table's own keys.
#pragma once

#include "game/data/cfg/stage.h"
#include "tools/stages/puzzle.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace stages {

// Heights up to 5 are all the game's piece pools hold, so a shipped board is at most 5 x 5.
inline constexpr int kGameMaxSize = 5;

struct StageLabels {
    int id = 0;
    std::string theme;
    std::string name;
    std::string skyColor;
};

// One fault of a record's clue lists, at the key path the table reader would name.
struct ShapeProblem {
    std::string key;
    std::string message;
};

struct StageShape {
    // Present when the clue lists can be reasoned about: some list, a board of 1..kMaxSize, every
    // list at most that long, every side and clue in range, no line given two different clues.
    std::optional<Puzzle> puzzle;
    std::vector<ShapeProblem> problems;
};

// maxSize is the largest board that passes without a problem: kGameMaxSize for the shipped table.
[[nodiscard]] StageShape ReadShape(const cfg::Stage& stage, int maxSize = kGameMaxSize);

// Four lists, East, South, West and North, each with one entry per line.
[[nodiscard]] cfg::Stage StageOf(const Puzzle& puzzle, const StageLabels& labels);

// The record as the table file holds it.
[[nodiscard]] nlohmann::ordered_json RecordJson(const cfg::Stage& stage);

} // namespace stages

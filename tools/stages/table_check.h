// Everything that can be wrong with a stage table, stage by stage: what the game's reader
// refuses, clue lists the board cannot use, sky colours and themes the play scene cannot dress,
// repeated ids, given heights the game cannot show, and stages without exactly one solution.
#pragma once

#include "puzzle/solver.h"
#include "tools/stages/stage_records.h"
#include "tools/stages/table_reading.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stages {

struct StageProblem {
    // -1 for a problem of the whole file.
    int stage = -1;
    std::optional<int> id;
    // Key path inside the stage, as the game's reader names it; empty for the stage as a whole.
    std::string key;
    std::string message;
};

struct TableCheck {
    int stageCount = 0;
    std::vector<StageProblem> problems;
    // Records read and checked, and those the deadline left unchecked.
    int stagesChecked = 0;
    int stagesLeft = 0;

    [[nodiscard]] bool Clean() const { return problems.empty() && stagesLeft == 0; }
    [[nodiscard]] int StagesWithProblems() const;
};

// maxSize: the largest board size that is not a problem (kGameMaxSize for the game's table);
// maxNodes: the solver's budget for each stage; deadline: after it no further stage is checked
// (the first always is).
[[nodiscard]] TableCheck
CheckTable(std::string_view text, int maxSize = kGameMaxSize, std::int64_t maxNodes = kDefaultNodeBudget,
           std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max());

} // namespace stages

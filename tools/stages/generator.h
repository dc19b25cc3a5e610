// New stages of a chosen grade: a random finished board, all its clues, then clues taken away
// one at a time, in random order, as long as the stage keeps one solution and its grade does
// not rise above the one asked for.
#pragma once

#include "tools/stages/grader.h"
#include "tools/stages/puzzle.h"
#include "tools/stages/rng.h"

#include <optional>

namespace stages {

struct GeneratedStage {
    Puzzle puzzle;
    Grid solution;
    GradeReport report;
    // Finished boards tried before one gave the grade asked for.
    int attempts = 0;
};

// The clues left are as few as the grade allows for that board: taking away any one of them
// would leave two solutions or need a harder deduction. Gives up after maxAttempts boards,
// for a size and grade that do not go together.
[[nodiscard]] std::optional<GeneratedStage> GenerateStage(int size, Grade grade, Rng& rng,
                                                          int maxAttempts = 20000);

} // namespace stages

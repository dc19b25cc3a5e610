// New stages of a chosen grade: a random finished board, all its clues, then clues taken away
// one at a time, in random order, as long as the stage keeps one solution and its grade does
// not rise above the one asked for. Where no board of that size and grade stands on clues
// alone, the board starts with every height given as well, and the givens go first.
#pragma once

#include "puzzle/grader.h"
#include "puzzle/puzzle.h"
#include "puzzle/rng.h"

#include <chrono>
#include <optional>

namespace puzzle {

struct GeneratedStage {
    Puzzle puzzle;
    Grid solution;
    GradeReport report;
    // Finished boards tried before one gave the grade asked for.
    int attempts = 0;
};

enum class GenerationFailure {
    None,
    // No stage of that size and grade exists, not even with givens.
    NoSuchStage,
    // The deadline came first.
    OutOfTime,
};

struct GenerationLimits {
    std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
    // Without givens, a size and grade that need them search until the deadline.
    bool allowGivens = true;
};

struct Generation {
    std::optional<GeneratedStage> stage;
    GenerationFailure failure = GenerationFailure::None;
};

// Whether stages of this size and grade need givens: no clue-only one is known.
[[nodiscard]] bool NeedsGivens(int size, Grade grade);

// The clues and givens left are as few as the grade allows for that board: taking away any one
// of them would leave two solutions or need a harder deduction. The seed alone says which
// stage comes out; the deadline only says whether it comes out at all.
[[nodiscard]] Generation GenerateStage(int size, Grade grade, Rng& rng, const GenerationLimits& limits = {});

} // namespace puzzle

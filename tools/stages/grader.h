// Difficulty of a stage as the hardest kind of deduction that a solver reasoning like a person
// needs, trying the simplest kind first and going back to it after every step.
#pragma once

#include "tools/stages/puzzle.h"

#include <array>
#include <optional>
#include <string_view>

namespace stages {

enum class Grade {
    // Clue bounds and facing pairs, then a cell left with one height takes it.
    Bounds = 1,
    // A height left with one cell in a row or column takes it.
    Singles = 2,
    // A clued line keeps only the heights that some ordering fitting its clues puts there.
    Orderings = 3,
    // Heights confined across lines: k cells of a line sharing k heights, or a height confined
    // to the same k columns in k rows (pairs, triples, X-wings).
    Crossing = 4,
    // The deductions stall; only trying a height and following it through finishes the board.
    Guess = 5,
};

inline constexpr int kGradeCount = 5;

[[nodiscard]] std::string_view GradeName(Grade grade);
// Accepts the name or the number.
[[nodiscard]] std::optional<Grade> ParseGrade(std::string_view text);

struct GradeReport {
    Grade grade = Grade::Bounds;
    int clues = 0;
    // The deductions filled the board: the stage then has exactly this one solution.
    bool solved = false;
    // The deductions met a cell or a height with no place left: the stage has no solution.
    bool contradiction = false;
    // Steps that made progress, per grade (index grade - 1): how long the way is.
    std::array<int, kGradeCount> steps{};
};

// Stops as soon as a deduction harder than the ceiling is needed; the report then has that
// harder grade and solved false.
[[nodiscard]] GradeReport GradeStage(const Puzzle& puzzle, Grade ceiling = Grade::Guess);

} // namespace stages

// Difficulty of a stage as the hardest kind of deduction that a solver reasoning like a person
// needs, trying the simplest kind first and going back to it after every step.
#pragma once

#include "puzzle/puzzle.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace puzzle {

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

// Which rule settled a cell, for telling a player why.
enum class Rule {
    ClueOne,    // a 1 sign sees the tallest first
    ClueAll,    // an N sign sees every building, rising 1 to N
    ClueBound,  // a sign's count caps the buildings near its front
    FacingPair, // two facing signs that add up to N + 1 pin the tallest
    LastHeight, // the row and the column hold every other height
    LoneHeight, // a height has no other place in a row or a column
    Orderings,  // every ordering of the line that fits its signs agrees here
    Confined,   // heights confined to other cells of the lines leave one
};

// One cell the deductions settled: its height, the grade of the step, the rule, the clues the rule
// read (the facing pair's second clue in otherClue) and the line it worked on, numbered as Layout
// numbers them (rows 0..size-1, then columns); -1 for a rule that looked across lines.
struct Deduction {
    int cell = 0;
    int height = 0;
    Grade grade = Grade::Bounds;
    Rule rule = Rule::LastHeight;
    int clue = 0;
    int otherClue = 0;
    int line = -1;
};

// The cells the deductions settle, in the order they settle them, grading as GradeStage does; it
// ends where only a guess would go on, or at a contradiction.
[[nodiscard]] std::vector<Deduction> DeductionOrder(const Puzzle& puzzle);

} // namespace puzzle

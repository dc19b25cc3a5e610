#include "tools/stages/generator.h"

#include "tools/stages/latin_square.h"
#include "tools/stages/solver.h"
#include "tools/stages/square_settling.h"

#include <vector>

namespace stages {
namespace {

// Unique and no harder than the grade. Up to the crossing grade the grader's own deductions
// prove uniqueness by filling the board; stalled stages need the solver's proof.
bool Acceptable(const Puzzle& puzzle, Grade grade) {
    const GradeReport report = GradeStage(puzzle, grade);
    if (report.solved) {
        return true;
    }
    return grade == Grade::Guess && report.grade == Grade::Guess && !report.contradiction &&
           Solve(puzzle, 2).Count() == 1;
}

// From this size up most random squares are not even determined by all of their clues.
constexpr int kSettleFrom = 7;

struct ClueSlot {
    Side side;
    int k;
};

} // namespace

std::optional<GeneratedStage> GenerateStage(int size, Grade grade, Rng& rng, int maxAttempts) {
    if (size < 1 || size > kMaxSize) {
        return std::nullopt;
    }
    std::vector<ClueSlot> slots;
    for (Side side : kSides) {
        for (int k = 0; k < size; ++k) {
            slots.push_back({side, k});
        }
    }
    for (int attempt = 1; attempt <= maxAttempts; ++attempt) {
        Grid solution = RandomLatinSquare(size, rng);
        Puzzle puzzle = CluesOf(solution, size);
        if (!Acceptable(puzzle, grade)) {
            // Small boards are cheaper drawn afresh than settled.
            if (size < kSettleFrom || !SettleSquare(solution, size, rng)) {
                continue;
            }
            puzzle = CluesOf(solution, size);
            if (!Acceptable(puzzle, grade)) {
                continue;
            }
        }
        rng.Shuffle(slots);
        for (const ClueSlot& slot : slots) {
            const int clue = puzzle.Clue(slot.side, slot.k);
            puzzle.Clue(slot.side, slot.k) = 0;
            if (!Acceptable(puzzle, grade)) {
                puzzle.Clue(slot.side, slot.k) = clue;
            }
        }
        const GradeReport report = GradeStage(puzzle);
        if (report.grade == grade) {
            return GeneratedStage{puzzle, std::move(solution), report, attempt};
        }
    }
    return std::nullopt;
}

} // namespace stages

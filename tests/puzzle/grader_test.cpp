#include "puzzle/grader.h"

#include "puzzle/puzzle_fixtures.h"
#include "puzzle/solver.h"

#include <gtest/gtest.h>

namespace puzzle {
namespace {

using testing::MakePuzzle;
using testing::WithGivens;

// Stages of the two grades a 3 x 3 board reaches only with a given; the 2 at the centre and
// the 1 in the corner.
const Puzzle kSinglesWithAGiven = WithGivens(MakePuzzle(3, {2, 0, 0}, {}, {2, 0, 0}, {2, 0, 0}), {{4, 2}});
const Puzzle kGuessWithAGiven = WithGivens(MakePuzzle(3, {0, 0, 2}, {}, {}, {2, 0, 0}), {{0, 1}});

struct KnownStage {
    const char* deduction;
    Puzzle puzzle;
    Grade grade;
};

// Each stage needs the named deduction and nothing harder.
const KnownStage kKnownStages[] = {
    // South clue 1 puts the 3 first in row 0; South clue 3 makes row 1 rise 1, 2, 3; every
    // other cell is then left with one height.
    {"bounds", MakePuzzle(3, {}, {1, 3, 0}, {}, {}), Grade::Bounds},
    // The two clues of 2 keep the 3 out of cells [0, 0] and [1, 0], yet leave every cell two
    // heights or more; column 0 then has one place left for its 3 (a single), after which only
    // the ordering 2 1 3 fits column 0 seen from the West.
    {"orderings", MakePuzzle(3, {}, {0, 2, 0}, {0, 0, 2}, {}), Grade::Orderings},
    {"singles", MakePuzzle(5, {0, 5, 0, 0, 4}, {0, 0, 0, 3, 3}, {0, 4, 0, 0, 0}, {0, 3, 0, 0, 0}),
     Grade::Singles},
    {"crossing", MakePuzzle(4, {0, 0, 0, 0}, {2, 2, 0, 0}, {0, 0, 3, 0}, {0, 3, 0, 0}), Grade::Crossing},
    {"guess", MakePuzzle(4, {0, 0, 0, 3}, {3, 0, 0, 0}, {0, 0, 2, 0}, {3, 3, 0, 0}), Grade::Guess},
    {"singles with a given", kSinglesWithAGiven, Grade::Singles},
    {"guess with a given", kGuessWithAGiven, Grade::Guess},
};

TEST(Grader, KnownStagesNeedTheirDeductionAndNoHarder) {
    for (const KnownStage& known : kKnownStages) {
        const GradeReport report = GradeStage(known.puzzle);
        EXPECT_EQ(report.grade, known.grade) << known.deduction;
        EXPECT_EQ(report.clues, known.puzzle.ClueCount()) << known.deduction;
        EXPECT_FALSE(report.contradiction) << known.deduction;
        EXPECT_EQ(report.solved, known.grade != Grade::Guess) << known.deduction;
        EXPECT_GT(report.steps[static_cast<int>(known.grade) - 1], 0) << known.deduction;
        if (known.grade != Grade::Bounds) {
            // One kind of deduction less and the board stays unfinished.
            const Grade easier = static_cast<Grade>(static_cast<int>(known.grade) - 1);
            const GradeReport capped = GradeStage(known.puzzle, easier);
            EXPECT_FALSE(capped.solved) << known.deduction;
            EXPECT_EQ(capped.grade, known.grade) << known.deduction;
        }
    }
}

TEST(Grader, NeverCallsAnAmbiguousOrImpossibleStageSolved) {
    const GradeReport twoWays = GradeStage(MakePuzzle(4, {0, 0, 3, 0}, {0, 4, 0, 0}, {0, 0, 0, 3}, {}));
    EXPECT_EQ(twoWays.grade, Grade::Guess);
    EXPECT_FALSE(twoWays.solved);

    const GradeReport impossible = GradeStage(MakePuzzle(3, {1}, {}, {0, 0, 1}, {}));
    EXPECT_TRUE(impossible.contradiction);
    EXPECT_FALSE(impossible.solved);
}

TEST(Grader, AGivenHeightIsReasonedFromLikeAPlacedOne) {
    // Without its given the first stage needs the orderings, the second has two solutions.
    Puzzle harder = kSinglesWithAGiven;
    harder.givens = {};
    EXPECT_EQ(GradeStage(harder).grade, Grade::Orderings);
    Puzzle ambiguous = kGuessWithAGiven;
    ambiguous.givens = {};
    EXPECT_EQ(Solve(ambiguous, 2).Count(), 2);
    EXPECT_EQ(Solve(kGuessWithAGiven, 2).Count(), 1);
    // A second 2 in the centre's column is a contradiction, not a solved board.
    EXPECT_TRUE(GradeStage(WithGivens(kSinglesWithAGiven, {{1, 2}})).contradiction);
}

TEST(Grader, GradesReadAsNamesOrNumbers) {
    EXPECT_EQ(ParseGrade("crossing"), Grade::Crossing);
    EXPECT_EQ(ParseGrade("2"), Grade::Singles);
    for (const char* bad : {"", "0", "6", "Crossing", "3x", "hard"}) {
        EXPECT_FALSE(ParseGrade(bad).has_value()) << bad;
    }
    for (int g = 1; g <= kGradeCount; ++g) {
        EXPECT_EQ(ParseGrade(GradeName(static_cast<Grade>(g))), static_cast<Grade>(g));
    }
}

} // namespace
} // namespace puzzle

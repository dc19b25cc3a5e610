/*
 * Runs the solver on random full clue sets, on a stage with two solutions, and on stages that
 * cannot be solved. Solve collects solutions up to the limit passed to it, so a count equal to the
 * limit does not rule out more. Propagate is tested by itself: it returns candidates per cell, or
 * nothing when the clues conflict.
 */
#include "tools/stages/solver.h"

#include "stage_fixtures.h"
#include "tools/stages/latin_square.h"

#include <gtest/gtest.h>

namespace stages {
namespace {

using testing::MakePuzzle;

TEST(Solver, EverySolutionOfAFullClueSetFitsAndAUniqueOneIsTheBoard) {
    Rng rng(7);
    for (int size = 1; size <= 6; ++size) {
        for (int trial = 0; trial < 20; ++trial) {
            const Grid board = RandomLatinSquare(size, rng);
            const Puzzle puzzle = CluesOf(board, size);
            const SolveResult result = Solve(puzzle, 2);
            // The board the clues were read from is itself a solution, so a count of zero means a
            // valid one was lost. Other boards may share those clues, hence the two branches
            // below.
            ASSERT_GE(result.Count(), 1) << "size " << size;
            for (const Grid& solution : result.solutions) {
                EXPECT_TRUE(IsSolution(puzzle, solution));
            }
            if (result.Count() == 1) {
                EXPECT_EQ(result.solutions.front(), board);
            } else {
                EXPECT_NE(result.solutions[0], result.solutions[1]);
            }
        }
    }
}

TEST(Solver, AStageWithTwoSolutionsYieldsBoth) {
    const Puzzle puzzle = MakePuzzle(4, {0, 0, 3, 0}, {0, 4, 0, 0}, {0, 0, 0, 3}, {});
    // With a limit of 3, a count of 2 proves there is no third solution. The limit of 1 further
    // down must cut the same search short.
    const SolveResult result = Solve(puzzle, 3);
    ASSERT_EQ(result.Count(), 2);
    EXPECT_NE(result.solutions[0], result.solutions[1]);
    EXPECT_TRUE(IsSolution(puzzle, result.solutions[0]));
    EXPECT_TRUE(IsSolution(puzzle, result.solutions[1]));
    EXPECT_EQ(Solve(puzzle, 1).Count(), 1);
}

TEST(Solver, ImpossibleStagesHaveNoSolution) {
    struct Case {
        const char* why;
        Puzzle puzzle;
    };
    // The third list runs backwards: on size 3 its entry 2 looks along column 0, facing entry 0 of
    // the first list. Clue 1 at both ends would need the 3 in two places of that column.
    const Case cases[] = {
        {"facing clues 1 and 1 on column 0", MakePuzzle(3, {1}, {}, {0, 0, 1}, {})},
        {"two rows that both rise 1, 2", MakePuzzle(2, {}, {2, 2}, {}, {})},
        {"a clue above the board size", MakePuzzle(3, {4}, {}, {}, {})},
        {"a negative clue", MakePuzzle(3, {-1}, {}, {}, {})},
        {"a board of size 0", MakePuzzle(0, {}, {}, {}, {})},
        {"a board above the tool's sizes", MakePuzzle(10, {}, {}, {}, {})},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Solve(c.puzzle).Count(), 0) << c.why;
    }
    EXPECT_FALSE(Propagate(MakePuzzle(3, {1}, {}, {0, 0, 1}, {})).has_value());
}

// Traced: row 0 starts with 3 and row 1 is 1 2 3, so column 0 leaves 2 for row 2. Row 0 cannot
// repeat the 2 of column 1, giving 3 1 2, and row 2 becomes 2 3 1.
TEST(Solver, PropagationAloneFillsAStageWithEnoughClues) {
    // Clue 1 puts the 3 first in row 0 and clue 3 makes row 1 rise: the rest follows.
    const auto cells = Propagate(MakePuzzle(3, {}, {1, 3, 0}, {}, {}));
    ASSERT_TRUE(cells.has_value());
    for (int cell = 0; cell < 9; ++cell) {
        EXPECT_TRUE(IsSingle((*cells)[cell])) << "cell " << cell;
    }
}

} // namespace
} // namespace stages

#include "puzzle/solver.h"

#include "puzzle/latin_square.h"
#include "puzzle/puzzle_fixtures.h"

#include <gtest/gtest.h>

namespace puzzle {
namespace {

using testing::MakePuzzle;
using testing::WithGivens;

TEST(Solver, EverySolutionOfAFullClueSetFitsAndAUniqueOneIsTheBoard) {
    Rng rng(7);
    for (int size = 1; size <= 6; ++size) {
        for (int trial = 0; trial < 20; ++trial) {
            const Grid board = RandomLatinSquare(size, rng);
            const Puzzle puzzle = CluesOf(board, size);
            const SolveResult result = Solve(puzzle, 2);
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
    const Case cases[] = {
        {"facing clues 1 and 1 on column 0", MakePuzzle(3, {1}, {}, {0, 0, 1}, {})},
        {"two rows that both rise 1, 2", MakePuzzle(2, {}, {2, 2}, {}, {})},
        {"a clue above the board size", MakePuzzle(3, {4}, {}, {}, {})},
        {"a negative clue", MakePuzzle(3, {-1}, {}, {}, {})},
        {"a board of size 0", MakePuzzle(0, {}, {}, {}, {})},
        {"a board above the tool's sizes", MakePuzzle(10, {}, {}, {}, {})},
        {"two givens of one height in a row", WithGivens(MakePuzzle(3, {}, {}, {}, {}), {{0, 2}, {1, 2}})},
        {"a given against a clue", WithGivens(MakePuzzle(3, {}, {1, 0, 0}, {}, {}), {{0, 1}})},
        {"a given above the board size", WithGivens(MakePuzzle(3, {}, {}, {}, {}), {{4, 4}})},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Solve(c.puzzle).Count(), 0) << c.why;
    }
    EXPECT_FALSE(Propagate(MakePuzzle(3, {1}, {}, {0, 0, 1}, {})).has_value());
}

TEST(Solver, PropagationAloneFillsAStageWithEnoughClues) {
    // Clue 1 puts the 3 first in row 0 and clue 3 makes row 1 rise: the rest follows.
    const auto cells = Propagate(MakePuzzle(3, {}, {1, 3, 0}, {}, {}));
    ASSERT_TRUE(cells.has_value());
    for (int cell = 0; cell < 9; ++cell) {
        EXPECT_TRUE(IsSingle((*cells)[cell])) << "cell " << cell;
    }
}

TEST(Solver, GivensNarrowTheSolutionsToThoseThatKeepThem) {
    // An open 3 x 3 board has twelve solutions; two different heights given on the diagonal
    // leave one.
    const Puzzle open = MakePuzzle(3, {}, {}, {}, {});
    const Puzzle pinned = WithGivens(open, {{0, 1}, {4, 3}});
    const SolveResult result = Solve(pinned, 3);
    ASSERT_TRUE(result.Unique());
    EXPECT_TRUE(IsSolution(pinned, result.solutions.front()));
    EXPECT_EQ(result.solutions.front()[0], 1);
    EXPECT_EQ(result.solutions.front()[4], 3);
    // Its columns 0 and 1 swapped, the board still solves the open board but not the pinned one.
    Grid other = result.solutions.front();
    std::swap(other[0], other[1]);
    std::swap(other[3], other[4]);
    std::swap(other[6], other[7]);
    EXPECT_TRUE(IsSolution(open, other));
    EXPECT_FALSE(IsSolution(pinned, other));
}

TEST(Solver, TheNodeBudgetEndsASearchUndecided) {
    // An open 6 x 6 board has millions of solutions; asked for them all, the search stops at
    // the budget.
    const Puzzle open = MakePuzzle(6, {}, {}, {}, {});
    const SolveResult cut = Solve(open, 1'000'000'000, 50);
    EXPECT_TRUE(cut.exhausted);
    EXPECT_EQ(cut.nodes, 50);
    // Two solutions found within the budget decide it all the same.
    const SolveResult two = Solve(open, 2, 50);
    EXPECT_TRUE(two.Decided());
    EXPECT_EQ(two.Count(), 2);
    // Stopped before it finds the second of its two solutions, a stage is not called unique.
    const Puzzle ambiguous = MakePuzzle(4, {0, 0, 3, 0}, {0, 4, 0, 0}, {0, 0, 0, 3}, {});
    const SolveResult starved = Solve(ambiguous, 2, 1);
    EXPECT_FALSE(starved.Decided());
    EXPECT_FALSE(starved.Unique());
}

} // namespace
} // namespace puzzle

#include "puzzle/puzzle.h"

#include "puzzle/puzzle_fixtures.h"

#include <gtest/gtest.h>

namespace puzzle {
namespace {

using testing::MakeGrid;
using testing::MakePuzzle;

// An asymmetric board, so that a side read from the wrong end or the wrong line shows.
const Grid kBoard = MakeGrid({{1, 2, 3, 4}, {3, 4, 1, 2}, {4, 3, 2, 1}, {2, 1, 4, 3}});

TEST(Puzzle, CluesOfABoardFollowTheSideTable) {
    // East k reads column k from row 3, South k row k from column 0, West k column 3-k from
    // row 0, North k row 3-k from column 3.
    const Puzzle expected = MakePuzzle(4, {2, 3, 1, 2}, {4, 2, 1, 2}, {1, 2, 2, 3}, {2, 4, 2, 1});
    EXPECT_EQ(CluesOf(kBoard, 4), expected);
    EXPECT_EQ(expected.ClueCount(), 16);
}

TEST(Puzzle, IsSolutionJudgesLinesAndClues) {
    const Puzzle clues = CluesOf(kBoard, 4);
    EXPECT_TRUE(IsSolution(clues, kBoard));

    Grid brokenClue = kBoard;
    std::swap(brokenClue[0], brokenClue[1]); // rows stay full, columns get two of a height
    EXPECT_FALSE(IsSolution(clues, brokenClue));

    // Transposed it is still a Latin square, but the clues no longer fit.
    Grid transposed(16);
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            transposed[c * 4 + r] = kBoard[r * 4 + c];
        }
    }
    EXPECT_FALSE(IsSolution(clues, transposed));
    EXPECT_TRUE(IsSolution(MakePuzzle(4, {}, {}, {}, {}), transposed));
    EXPECT_FALSE(IsSolution(clues, Grid(15, 1)));
}

} // namespace
} // namespace puzzle

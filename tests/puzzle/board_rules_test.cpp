// The puzzle's rules on a plain height grid: warning marks, full lines and the clues of each side.
#include "puzzle/board_rules.h"
#include "puzzle/height_grid.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

using cfg::DirectionType;
using cfg::DrectionTip;
using puzzle::CheckCurrentOnLine;
using puzzle::CheckResult;
using puzzle::CheckUniqueOnLine;
using puzzle::HeightGrid;

// The other arguments are filler: the checks in these tests depend on the clue records alone.
cfg::Stage StageOf(std::vector<DrectionTip> tips) {
    return cfg::Stage(1, "T", "N", "FFFFFF", std::move(tips));
}

// A 0 asks nothing of its line, but the list still has n entries because the stage takes its size
// from its clues. Grids of another size are refused against it further down.
cfg::Stage NoClues(int n) { return StageOf({DrectionTip(DirectionType::South, std::vector<int32_t>(n, 0))}); }

// A 4 x 4 solution whose four clue lists all differ, read by hand from the board:
// East [2,3,1,2], South [4,2,1,2], West [1,2,2,3], North [2,4,2,1].
HeightGrid Solved() { return HeightGrid{{1, 2, 3, 4}, {3, 4, 1, 2}, {4, 3, 2, 1}, {2, 1, 4, 3}}; }

// Writes W for a marked cell, a dot for an unmarked one and a slash after each row, so a whole 4 x
// 4 board compares as one 20-character string.
std::string Marks(const HeightGrid& grid) {
    std::string marks;
    for (int row = 0; row < grid.Size(); ++row) {
        for (int column = 0; column < grid.Size(); ++column) {
            marks += grid.Warned(row, column) ? 'W' : '.';
        }
        marks += '/';
    }
    return marks;
}

TEST(WarningMarks, EmptyBoardIsUniqueClearsMarksAndIsNotSolved) {
    HeightGrid grid(4);
    // Marks left from before must be wiped by the check, even though no cell on this board is at
    // fault.
    grid.Warn(1, 2, true);
    grid.Warn(3, 3, true);
    EXPECT_TRUE(CheckUniqueOnLine(grid, NoClues(4)));
    EXPECT_EQ(Marks(grid), "..../..../..../..../");
    // No repeats is not enough: empty cells leave the lines unfilled.
    EXPECT_FALSE(CheckCurrentOnLine(grid, NoClues(4)));
    EXPECT_FALSE(CheckResult(grid, NoClues(4)));
}

TEST(WarningMarks, EveryRepeatInARowIsMarkedButNotTheEmptyCell) {
    HeightGrid grid{{2, 0, 2, 2}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}};
    EXPECT_FALSE(CheckUniqueOnLine(grid, NoClues(4)));
    // All three 2s are marked, including the first, while the 0 between them is not.
    EXPECT_EQ(Marks(grid), "W.WW/..../..../..../");
}

TEST(WarningMarks, RepeatsInColumnsAndRowsTogether) {
    // Column 1 repeats 3; row 2 repeats 1, and [2,1] sits in both faulty lines.
    HeightGrid grid{{0, 3, 0, 0}, {4, 0, 0, 0}, {1, 3, 0, 1}, {0, 0, 2, 0}};
    // CheckResult refreshes the marks itself, with no separate call to CheckUniqueOnLine. Marks
    // from rows and from columns must both survive in the result.
    EXPECT_FALSE(CheckResult(grid, NoClues(4)));
    EXPECT_EQ(Marks(grid), ".W../..../WW.W/..../");
}

TEST(WarningMarks, MarkClearsOnceOneOfTwoEqualBuildingsGoes) {
    HeightGrid grid{{0, 0, 0, 0}, {4, 1, 0, 4}, {0, 0, 0, 0}, {0, 0, 0, 0}};
    EXPECT_FALSE(CheckUniqueOnLine(grid, NoClues(4)));
    EXPECT_EQ(Marks(grid), "..../W..W/..../..../");
    grid.Set(1, 3, 0);
    EXPECT_TRUE(CheckUniqueOnLine(grid, NoClues(4)));
    // The partner at [1,0] loses its mark as well, although only [1,3] was changed.
    EXPECT_EQ(Marks(grid), "..../..../..../..../");
}

TEST(FullLines, EveryLineMustHoldEachHeightOnce) {
    EXPECT_TRUE(CheckCurrentOnLine(Solved(), NoClues(4)));

    HeightGrid gap = Solved();
    // One empty cell spoils both row 2 and column 3, while the rest of the board stays correct.
    gap.Set(2, 3, 0);
    EXPECT_FALSE(CheckCurrentOnLine(gap, NoClues(4)));

    // Every row a permutation, but column 0 and column 1 repeat.
    const HeightGrid columnsRepeat{{1, 2, 3, 4}, {2, 1, 4, 3}, {1, 2, 4, 3}, {2, 1, 3, 4}};
    EXPECT_FALSE(CheckCurrentOnLine(columnsRepeat, NoClues(4)));
}

TEST(FullLines, HeightOutsideOneToNFailsItsLine) {
    // The replaced cell held 4, and none of these heights occurs elsewhere in its row or column. A
    // test for repeats alone would therefore accept the board; it is the range 1 to 4 that must
    // refuse it.
    for (const int height : {5, 100, -1}) {
        HeightGrid grid = Solved();
        grid.Set(0, 3, height);
        EXPECT_FALSE(CheckCurrentOnLine(grid, NoClues(4))) << height;
        EXPECT_FALSE(CheckResult(grid, NoClues(4))) << height;
    }
}

TEST(FullLines, GridOfAnotherSizeThanTheStageIsNeverSolved) {
    // Both grids in this test are correct squares of their own size, so only the mismatch with the
    // 4-line stage can fail them.
    const HeightGrid small{{1, 2, 3}, {2, 3, 1}, {3, 1, 2}};
    EXPECT_FALSE(CheckCurrentOnLine(small, NoClues(4)));
    HeightGrid large =
        HeightGrid{{1, 2, 3, 4, 5}, {2, 3, 4, 5, 1}, {3, 4, 5, 1, 2}, {4, 5, 1, 2, 3}, {5, 1, 2, 3, 4}};
    EXPECT_FALSE(CheckResult(large, NoClues(4)));
}

TEST(Clues, ZeroCluesAcceptEveryFullBoard) {
    HeightGrid grid = Solved();
    EXPECT_TRUE(CheckResult(grid, NoClues(4)));
    HeightGrid other{{2, 1}, {1, 2}};
    EXPECT_TRUE(CheckResult(other, NoClues(2)));
}

TEST(Clues, FullBoardBreakingOneClueIsUnmarkedAndUnsolved) {
    HeightGrid grid = Solved();
    grid.Warn(0, 0, true);
    // The true list is 4, 2, 1, 2, so just the last entry is wrong. Row 3 reads 2 1 4 3, where 2
    // and then 4 rise above all before them: 2 buildings seen, not 3.
    EXPECT_FALSE(CheckResult(grid, StageOf({DrectionTip(DirectionType::South, {4, 2, 1, 3})})));
    // The mark set beforehand is cleared and no new one appears: marks tell of repeated heights,
    // not of broken clues.
    EXPECT_EQ(Marks(grid), "..../..../..../..../");
}

struct SideClues {
    DirectionType side;
    std::vector<int32_t> clues;
};

// The side names the direction in which its list runs around the board, taking row 0 as the top.
// South goes down the left edge, East rightwards along the bottom, North up the right edge and
// West leftwards along the top. North's first entry thus belongs to row 3, seen from the right: 3,
// then 4, gives 2. West's first belongs to column 3, seen from the top: 4 hides the rest and gives
// 1.
const std::vector<SideClues> TrueClues = {{DirectionType::East, {2, 3, 1, 2}},
                                          {DirectionType::South, {4, 2, 1, 2}},
                                          {DirectionType::West, {1, 2, 2, 3}},
                                          {DirectionType::North, {2, 4, 2, 1}}};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SideClues. Without it a failing parameter would be printed as raw bytes.
void PrintTo(const SideClues& clues, std::ostream* out) {
    *out << cfg::DrectionTip(clues.side, clues.clues).ToString();
}

class SideOrientation : public testing::TestWithParam<SideClues> {};

// Each list must hold on its own side and fail on the three others, which exposes swapped sides
// and lists read from the wrong end. This works only while the four lists in TrueClues differ.
TEST_P(SideOrientation, CluesHoldOnTheirOwnSideOnly) {
    HeightGrid grid = Solved();
    EXPECT_TRUE(CheckResult(grid, StageOf({DrectionTip(GetParam().side, GetParam().clues)})));
    for (const SideClues& other : TrueClues) {
        if (other.side != GetParam().side) {
            EXPECT_FALSE(CheckResult(grid, StageOf({DrectionTip(other.side, GetParam().clues)})))
                << "clues of " << cfg::ToString(GetParam().side) << " met on " << cfg::ToString(other.side);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(FourSides, SideOrientation, testing::ValuesIn(TrueClues),
                         [](const testing::TestParamInfo<SideClues>& info) {
                             // The result becomes part of the test name, so it has to be unique
                             // for each side and made of letters, digits or underscores.
                             return cfg::ToString(info.param.side);
                         });

TEST(Clues, AllFourSidesTogether) {
    std::vector<DrectionTip> tips;
    for (const SideClues& side : TrueClues) {
        tips.emplace_back(side.side, side.clues);
    }
    HeightGrid grid = Solved();
    EXPECT_TRUE(CheckResult(grid, StageOf(tips)));
    // A different solution of the same size meets none of them.
    HeightGrid other{{4, 3, 2, 1}, {3, 4, 1, 2}, {2, 1, 4, 3}, {1, 2, 3, 4}};
    // Already the first South clue fails: row 0 reads 4 3 2 1 and shows 1 building where 4 are
    // asked.
    EXPECT_FALSE(CheckResult(other, StageOf(tips)));
}

TEST(Clues, ShorterRecordLeavesLaterLinesUntested) {
    HeightGrid grid = Solved();
    // East's two entries cover columns 0 and 1, whose true counts are 2 and 3; columns 2 and 3 go
    // untested.
    EXPECT_TRUE(CheckResult(grid, StageOf({DrectionTip(DirectionType::South, {4, 2, 1, 2}),
                                           DrectionTip(DirectionType::East, {2, 3})})));
    // The entries that a short record does have still count: column 1 shows 3, not 1.
    EXPECT_FALSE(CheckResult(grid, StageOf({DrectionTip(DirectionType::South, {4, 2, 1, 2}),
                                            DrectionTip(DirectionType::East, {2, 1})})));
}

TEST(Clues, EntriesBeyondTheBoardAreNotTested) {
    HeightGrid grid = Solved();
    // The first four entries are North's true clues. The 9s could not be met on a board of four,
    // so reading past the edge would fail.
    EXPECT_TRUE(CheckResult(grid, StageOf({DrectionTip(DirectionType::South, {4, 2, 1, 2}),
                                           DrectionTip(DirectionType::North, {2, 4, 2, 1, 3, 9, 9})})));
}

TEST(Clues, SameSideInTwoRecordsIsTestedTwice) {
    HeightGrid grid = Solved();
    const DrectionTip south(DirectionType::South, {4, 2, 1, 2});
    EXPECT_TRUE(CheckResult(grid, StageOf({south, south})));
    // The zeros are skipped and only the 2 for row 2 is tested, where 4 3 2 1 shows 1. Trying both
    // orders rules out that the first or the last record of a side replaces the other.
    EXPECT_FALSE(CheckResult(grid, StageOf({south, DrectionTip(DirectionType::South, {0, 0, 2, 0})})));
    EXPECT_FALSE(CheckResult(grid, StageOf({DrectionTip(DirectionType::South, {0, 0, 2, 0}), south})));
}

TEST(Clues, RecordOfUnknownSideIsSkipped) {
    HeightGrid grid = Solved();
    // Neither 1, 1, 1, 1 nor 3, 3, 3, 3 holds on any side of this board, so the result is true
    // only if both records are passed over rather than taken for some known side.
    EXPECT_TRUE(CheckResult(grid, StageOf({DrectionTip(DirectionType::South, {4, 2, 1, 2}),
                                           DrectionTip(static_cast<DirectionType>(7), {1, 1, 1, 1}),
                                           DrectionTip(static_cast<DirectionType>(-2), {3, 3, 3, 3})})));
}

} // namespace

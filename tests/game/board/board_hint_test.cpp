// Hints from the grader: followed one after another from an empty board they fill every shipped
// stage with its one solution, and they point at a wrong cell before a later one.
#include "game/board/board_hint.h"

#include "game/data/game_data_manager.h"
#include "puzzle/board_rules.h"
#include "puzzle/board_size.h"
#include "puzzle/cfg/table_parser.h"
#include "puzzle/height_grid.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

using namespace skyline;

namespace {

// Reads the table from the source tree, at the path the game itself uses, so the tests below run
// on the shipped stages and not on a made-up sample.
cfg::TbStage ShippedTable() {
    std::ifstream file(std::string(SKYLINE_SOURCE_DATA_DIR) + std::string(GameDataManager::StageTablePath));
    std::ostringstream text;
    text << file.rdbuf();
    return cfg::ParseTbStage(text.str());
}

} // namespace

TEST(BoardHints, FollowedFromAnEmptyBoardTheyFillEveryShippedStageWithItsSolution) {
    const cfg::TbStage table = ShippedTable();
    // Without this check an empty table would skip the loop and the test would pass with no stage
    // tried.
    ASSERT_FALSE(table.DataList().empty());
    int index = 0;
    for (const cfg::Stage& stage : table.DataList()) {
        SCOPED_TRACE("stage " + std::to_string(index++));
        const int n = puzzle::BoardSize(stage);
        // Heights are stored row by row with 0 for an empty cell: on a 4 x 4 board, row 2, column
        // 1 is index 2 * 4 + 1 = 9.
        std::vector<int> heights(static_cast<std::size_t>(n * n), 0);
        int hints = 0;
        while (const auto hint = NextHint(stage, heights)) {
            const auto cell = static_cast<std::size_t>(hint->row * n + hint->col);
            ASSERT_EQ(heights[cell], 0) << "a hint on an empty board points at an empty cell";
            ASSERT_GE(hint->height, 1);
            ASSERT_LE(hint->height, n);
            // The step says which line its signs stand at, for the words to name them.
            const bool readsSigns = hint->step.clue != 0;
            // A clue of 0 means the step reads no signs, and then its line is not checked.
            // Otherwise the line is one of 2 * n, so 0 to 7 on a 4 x 4 board.
            ASSERT_TRUE(!readsSigns || (hint->step.line >= 0 && hint->step.line < 2 * n));
            heights[cell] = hint->height;
            // Ends the loop if the hints never stop: a board has n * n cells, so a 4 x 4 stage may
            // use 16 hints at most.
            ASSERT_LE(++hints, n * n);
        }
        puzzle::HeightGrid grid(n);
        for (int cell = 0; cell < n * n; ++cell) {
            grid.Set(cell / n, cell % n, heights[static_cast<std::size_t>(cell)]);
        }
        EXPECT_TRUE(puzzle::CheckResult(grid, stage)) << "the hints did not lead to the solution";
        EXPECT_EQ(hints, n * n);
    }
}

TEST(BoardHints, AWrongCellIsHintedBeforeTheCellsAfterItAndARightBoardGetsNone) {
    const cfg::TbStage table = ShippedTable();
    const cfg::Stage& stage = table.DataList().at(4); // 4 x 4
    const int n = puzzle::BoardSize(stage);
    std::vector<int> empty(static_cast<std::size_t>(n * n), 0);
    const auto first = NextHint(stage, empty);
    ASSERT_TRUE(first.has_value());

    std::vector<int> wrong = empty;
    // Picks another height that is still within 1 to n: with n = 4, 1 becomes 2 and 4 wraps round
    // to 1.
    wrong[static_cast<std::size_t>(first->row * n + first->col)] = first->height % n + 1;
    const auto again = NextHint(stage, wrong);
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->row, first->row);
    EXPECT_EQ(again->col, first->col);
    EXPECT_EQ(again->height, first->height);

    std::vector<int> solved = empty;
    // Fills the board by its own hints, so the loop ends at the solved board, which gets no
    // further hint.
    while (const auto hint = NextHint(stage, solved)) {
        solved[static_cast<std::size_t>(hint->row * n + hint->col)] = hint->height;
    }
    EXPECT_FALSE(NextHint(stage, solved).has_value());
    // A board of the wrong size gets no hint rather than one read out of bounds.
    EXPECT_FALSE(NextHint(stage, std::vector<int>(3, 0)).has_value());
}

TEST(BoardHints, TheStageReadsAsThePuzzleOfItsClues) {
    const cfg::TbStage table = ShippedTable();
    const cfg::Stage& stage = table.DataList().at(0);
    const puzzle::Puzzle puzzle = puzzle::PuzzleOf(stage);
    EXPECT_EQ(puzzle.size, puzzle::BoardSize(stage));
    // The expected numbers come from the first shipped stage, so editing its clues means editing
    // them here too. A 0 stands for a line without a clue.
    EXPECT_EQ(puzzle.Clue(cfg::DirectionType::West, 0), 3);
    EXPECT_EQ(puzzle.Clue(cfg::DirectionType::West, 2), 2);
    EXPECT_EQ(puzzle.Clue(cfg::DirectionType::East, 0), 0);
}

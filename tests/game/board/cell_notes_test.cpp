// Pencil notes as values: toggling within the board's heights and the stored text they live in.
#include "game/board/cell_notes.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

using skyline::CellNotes;

TEST(CellNotes, ToggleAddsAndTakesAwayOnlyTheBoardsHeightsInsideIt) {
    CellNotes notes(4);
    EXPECT_TRUE(notes.Toggle(1, 2, 3));
    EXPECT_TRUE(notes.Toggle(1, 2, 1));
    // Heights come back in ascending order, whatever the order they were added in.
    EXPECT_EQ(notes.Heights(1, 2), (std::vector<int>{1, 3}));
    EXPECT_TRUE(notes.Toggle(1, 2, 3));
    EXPECT_EQ(notes.Heights(1, 2), (std::vector<int>{1}));

    // One case for each limit: a height below 1, a height above the size 4, a row past the end and
    // a negative column.
    for (auto [row, column, height] : {std::tuple{1, 2, 0}, {1, 2, 5}, {4, 0, 1}, {0, -1, 1}}) {
        EXPECT_FALSE(notes.Toggle(row, column, height)) << row << "," << column << " h" << height;
    }
    EXPECT_EQ(notes.Heights(1, 2), (std::vector<int>{1}));
    EXPECT_TRUE(notes.Remove(1, 2, 1));
    // The result tells whether there was a note to take away, so the second call returns false.
    EXPECT_FALSE(notes.Remove(1, 2, 1));
    EXPECT_TRUE(notes.Empty());
}

TEST(CellNotes, TheStoredTextGivesTheSameNotesBack) {
    CellNotes notes(3);
    notes.Toggle(0, 0, 1);
    notes.Toggle(0, 0, 3);
    notes.Toggle(2, 1, 2);
    // Commas part the cells and slashes the rows: cell 0 of row 0 holds 1 and 3 as "13", and row 2
    // keeps its 2 in the middle cell.
    EXPECT_EQ(notes.ToStored(), "13,,/,,/,2,");
    std::string error;
    const auto read = CellNotes::FromStored(notes.ToStored(), 3, error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(*read, notes);
    EXPECT_EQ(CellNotes(2).ToStored(), ",/,");
}

TEST(CellNotes, AStoredTextThatDoesNotFitTheBoardIsRefusedSayingWhy) {
    struct Case {
        const char* text;
        int size;
        const char* fragment;
    };
    // The first fault from the left is the one reported. "4,/," also has a row that is too short
    // for size 3, yet the message is about the 4.
    const Case cases[] = {
        {"", 3, "ends in cell 0 of row 0"},     {",,/,,", 3, "ends in cell 2 of row 1"},
        {",/,", 3, "row 0 has 2 cells, not 3"}, {",,,/,,/,,", 3, "more than 3 cells in a row"},
        {",/,/,", 2, "more than 2 rows"},       {"4,/,", 3, "'4' is no height of a 3 x 3 board"},
        {"1x,/,", 2, "'x' is no height"},       {",", 12, "a board of size 12 keeps no notes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(CellNotes::FromStored(c.text, c.size, error));
        EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
    }
}

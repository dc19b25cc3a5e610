#include "puzzle/candidates.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace puzzle {
namespace {

// Every clue of every side must sit at the end of the reasoning line whose cells the viewer on
// that side walks past, in that order; a clue on the wrong line or end breaks every proof.
TEST(Layout, EachClueSitsAtTheEndItsSideReadsFrom) {
    for (int n = 1; n <= kMaxSize; ++n) {
        Puzzle puzzle;
        puzzle.size = n;
        auto marker = [](Side side, int k) { return 10 * (static_cast<int>(side) + 1) + k; };
        for (Side side : kSides) {
            for (int k = 0; k < n; ++k) {
                puzzle.Clue(side, k) = marker(side, k);
            }
        }
        const Layout layout = MakeLayout(puzzle);
        for (Side side : kSides) {
            for (int k = 0; k < n; ++k) {
                const auto walked = LineCells(n, side, k);
                bool found = false;
                for (int l = 0; l < layout.LineCount(); ++l) {
                    const BoardLine& line = layout.lines[l];
                    const auto cells = line.cells.begin();
                    found = found ||
                            (line.front == marker(side, k) && std::equal(cells, cells + n, walked.begin())) ||
                            (line.back == marker(side, k) &&
                             std::equal(std::reverse_iterator(cells + n), std::reverse_iterator(cells),
                                        walked.begin()));
                }
                EXPECT_TRUE(found) << n << "x" << n << " side " << static_cast<int>(side) << " line " << k;
            }
        }
    }
}

TEST(Layout, LinesThroughACellAreItsRowAndColumn) {
    Puzzle puzzle;
    puzzle.size = 4;
    const Layout layout = MakeLayout(puzzle);
    for (int cell = 0; cell < layout.CellCount(); ++cell) {
        std::uint32_t holding = 0;
        for (int l = 0; l < layout.LineCount(); ++l) {
            const auto& cells = layout.lines[l].cells;
            if (std::find(cells.begin(), cells.begin() + 4, cell) != cells.begin() + 4) {
                holding |= 1u << l;
            }
        }
        EXPECT_EQ(layout.LinesThrough(cell), holding) << "cell " << cell;
    }
}

} // namespace
} // namespace puzzle

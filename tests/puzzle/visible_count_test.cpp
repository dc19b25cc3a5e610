// How many buildings a viewer sees along one line.
#include "puzzle/visible_count.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

struct Line {
    std::vector<int> heights;
    std::optional<int> visible;
};

class VisibleCountCases : public testing::TestWithParam<Line> {};

TEST_P(VisibleCountCases, CountsStrictlyTallerBuildings) {
    EXPECT_EQ(puzzle::VisibleCount(GetParam().heights), GetParam().visible);
}

INSTANTIATE_TEST_SUITE_P(WorkedLines, VisibleCountCases,
                         testing::Values(Line{{1, 2, 3, 4}, 4}, Line{{4, 3, 2, 1}, 1}, Line{{2, 1, 4, 3}, 2},
                                         Line{{3, 1, 2, 4}, 2}, Line{{1, 4, 2, 3}, 2}));

// A building as tall as the tallest before it stays hidden; a gap leaves the line without a count.
INSTANTIATE_TEST_SUITE_P(Edges, VisibleCountCases,
                         testing::Values(Line{{2, 2, 1, 3}, 2}, Line{{1, 1, 1}, 1}, Line{{5}, 1},
                                         Line{{1, 0, 2}, std::nullopt}, Line{{3, 2, 1, 0}, std::nullopt},
                                         Line{{2, -1, 3}, std::nullopt}));

} // namespace

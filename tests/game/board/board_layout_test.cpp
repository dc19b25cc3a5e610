/*
 * Checks the offset of each line in a row of equally spaced lines against a table of worked
 * values.
 */
#include "game/board/board_layout.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

TEST(CalculateLayoutOffset, CentresTheLinesOnTheRoot) {
    struct Case {
        int total;
        float length;
        std::vector<float> offsets;
    };
    // Offsets follow (index - (total - 1) / 2) * length: for index 0 of 4 at length 1, -1.5.
    const Case cases[] = {
        {1, 3.0f, {0.0f}},
        {2, 1.0f, {-0.5f, 0.5f}},
        {4, 1.0f, {-1.5f, -0.5f, 0.5f, 1.5f}},
        {5, 2.0f, {-4.0f, -2.0f, 0.0f, 2.0f, 4.0f}},
        {6, 0.5f, {-1.25f, -0.75f, -0.25f, 0.25f, 0.75f, 1.25f}},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < c.total; ++i) {
            EXPECT_FLOAT_EQ(skyline::CalculateLayoutOffset(i, c.total, c.length),
                            c.offsets[static_cast<size_t>(i)])
                << "index " << i << " of " << c.total;
        }
    }
}

#include "puzzle/line_orderings.h"

#include "puzzle/rng.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace puzzle {
namespace {

int Seen(const std::vector<int>& heights) {
    int tallest = 0;
    int seen = 0;
    for (int height : heights) {
        if (height > tallest) {
            ++seen;
            tallest = height;
        }
    }
    return seen;
}

// The union over every permutation that fits, the slow and obvious way.
bool FitByEnumeration(int size, int front, int back, std::array<Mask, kMaxSize>& line) {
    std::vector<int> heights(static_cast<std::size_t>(size));
    std::iota(heights.begin(), heights.end(), 1);
    std::array<Mask, kMaxSize> allowed{};
    bool any = false;
    do {
        bool fits = true;
        for (int i = 0; i < size && fits; ++i) {
            fits = (line[i] & HeightBit(heights[i])) != 0;
        }
        std::vector<int> reversed(heights.rbegin(), heights.rend());
        fits = fits && (front == 0 || Seen(heights) == front) && (back == 0 || Seen(reversed) == back);
        if (fits) {
            any = true;
            for (int i = 0; i < size; ++i) {
                allowed[i] |= HeightBit(heights[i]);
            }
        }
    } while (std::next_permutation(heights.begin(), heights.end()));
    line = allowed;
    return any;
}

TEST(LineOrderings, AgreeWithEveryPermutationOnRandomLines) {
    Rng rng(12345);
    for (int size = 1; size <= 7; ++size) {
        const Mask full = static_cast<Mask>((1u << size) - 1);
        for (int trial = 0; trial < 150; ++trial) {
            std::array<Mask, kMaxSize> line{};
            for (int i = 0; i < size; ++i) {
                // Mostly wide cells, now and then a narrow one, as during a solve.
                line[i] = trial % 3 == 0 ? full : static_cast<Mask>(full & (rng.Next() | rng.Next()));
            }
            const int front = rng.Below(size + 1);
            const int back = rng.Below(size + 1);
            auto slow = line;
            const bool slowFits = FitByEnumeration(size, front, back, slow);
            // The second fit of the same line comes from the remembered fits.
            for (int pass = 0; pass < 2; ++pass) {
                auto fast = line;
                const bool fastFits = FitLineOrderings(size, front, back, fast);
                ASSERT_EQ(fastFits, slowFits) << "size " << size << " clues " << front << "/" << back;
                for (int i = 0; i < size && slowFits; ++i) {
                    ASSERT_EQ(fast[i], slow[i])
                        << "size " << size << " clues " << front << "/" << back << " cell " << i;
                }
            }
        }
    }
}

TEST(LineOrderings, KnownLines) {
    // Clue N: the line rises 1..N. Clue 1: the tallest stands first.
    std::array<Mask, kMaxSize> rising{0xF, 0xF, 0xF, 0xF};
    ASSERT_TRUE(FitLineOrderings(4, 4, 0, rising));
    EXPECT_EQ(rising[0], HeightBit(1));
    EXPECT_EQ(rising[3], HeightBit(4));
    std::array<Mask, kMaxSize> tallestFirst{0xF, 0xF, 0xF, 0xF};
    ASSERT_TRUE(FitLineOrderings(4, 1, 0, tallestFirst));
    EXPECT_EQ(tallestFirst[0], HeightBit(4));
    EXPECT_EQ(tallestFirst[1], 0x7);
    // Facing clues that add up past N + 1 cannot both be seen.
    std::array<Mask, kMaxSize> impossible{0xF, 0xF, 0xF, 0xF};
    EXPECT_FALSE(FitLineOrderings(4, 3, 3, impossible));
}

} // namespace
} // namespace puzzle

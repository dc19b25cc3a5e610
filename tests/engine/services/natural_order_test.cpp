/*
 * Checks a string comparison that treats runs of digits as numbers, first through sorted lists and
 * then by testing the ordering rules that std::sort depends on.
 */
#include "engine/services/natural_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace engine {
namespace {

std::vector<std::string> Sorted(std::vector<std::string> names) {
    std::sort(names.begin(), names.end(), [](const auto& a, const auto& b) { return NaturalLess(a, b); });
    return names;
}

TEST(NaturalOrderTest, DigitRunsCompareAsNumbers) {
    using List = std::vector<std::string>;
    struct Case {
        List in;
        List out;
    };
    // The 20-digit pair includes a number too large for 64 bits, so digit runs can't simply be
    // converted to integers. In the tie, "001" comes first because '0' sorts before '1'.
    const Case cases[] = {
        {{"10", "2", "1"}, {"1", "2", "10"}},
        {{"Car10", "Car9", "Car"}, {"Car", "Car9", "Car10"}},
        {{"b1_10", "b1_9", "b10_1", "b2"}, {"b1_9", "b1_10", "b2", "b10_1"}},
        {{"100000000000000000000", "99999999999999999999"},
         {"99999999999999999999", "100000000000000000000"}},
        {{"1", "01", "001"}, {"001", "01", "1"}}, // equal numbers: byte order breaks the tie
        {{"b", "a10", "a", "a1"}, {"a", "a1", "a10", "b"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Sorted(c.in), c.out);
    }
}

TEST(NaturalOrderTest, IsAStrictOrder) {
    // Mixes the empty string, leading zeros, and digits before and after letters, where the
    // tie-break could contradict the number order.
    const std::vector<std::string> names = {"",   "0",   "00", "1",  "01",  "a",
                                            "a0", "a00", "a1", "1a", "01a", "10"};
    for (const auto& a : names) {
        EXPECT_FALSE(NaturalLess(a, a)) << a;
        for (const auto& b : names) {
            if (a != b) {
                // Exactly one direction must hold, so even "1" and "01" never count as equivalent.
                EXPECT_NE(NaturalLess(a, b), NaturalLess(b, a)) << a << " / " << b;
            }
            for (const auto& c : names) {
                if (NaturalLess(a, b) && NaturalLess(b, c)) {
                    EXPECT_TRUE(NaturalLess(a, c)) << a << " < " << b << " < " << c;
                }
            }
        }
    }
}

} // namespace
} // namespace engine

// One shared random generator for the whole game, seedable from the command line or a test.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    static void InitState(uint32_t seed);
    // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    [[nodiscard]] static int Range(int minInclusive, int maxExclusive);
    // A float in [minInclusive, maxInclusive].
    [[nodiscard]] static float Range(float minInclusive, float maxInclusive);
    // A float in [0, 1].
    [[nodiscard]] static float Value();
    [[nodiscard]] static std::mt19937& Generator();
};

} // namespace engine

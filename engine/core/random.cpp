#include "engine/core/random.h"

#include <algorithm>

namespace engine {
namespace {

// A number in [0, bound) from the generator's 32-bit draws, by rejection so every value is as
// likely. The C++ libraries each map draws to a range their own way (libstdc++ and the browser
// build's libc++ differ), so the mapping is done here: a seed then plays the same game on every
// build.
uint32_t Below(std::mt19937& generator, uint64_t bound) {
    const uint64_t draws = uint64_t(1) << 32;
    const uint64_t limit = draws - draws % bound;
    uint64_t draw = generator();
    while (draw >= limit) {
        draw = generator();
    }
    return static_cast<uint32_t>(draw % bound);
}

} // namespace

std::mt19937& Random::Generator() {
    static std::mt19937 generator(std::random_device{}());
    return generator;
}

void Random::InitState(uint32_t seed) { Generator().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    const auto span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(static_cast<int64_t>(minInclusive) + Below(Generator(), span));
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive < minInclusive) {
        std::swap(minInclusive, maxInclusive);
    }
    // Drawn on a closed grid so both ends can come up.
    constexpr uint32_t steps = 1u << 24;
    float t = static_cast<float>(Below(Generator(), uint64_t(steps) + 1)) / steps;
    return minInclusive + (maxInclusive - minInclusive) * t;
}

float Random::Value() { return Range(0.0f, 1.0f); }

} // namespace engine

// A small seeded generator whose draws are the same on every platform and standard library,
// so a seed names the same stages everywhere.
#pragma once

#include <cstdint>
#include <utility>

namespace puzzle {

class Rng {
public:
    explicit Rng(std::uint64_t seed) : _state(seed) {}

    // splitmix64: one add and three mixes per draw, enough for shuffling small boards.
    std::uint64_t Next() {
        std::uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // Uniform in [0, bound), without the bias of a plain modulo.
    int Below(int bound) {
        const std::uint64_t range = static_cast<std::uint64_t>(bound);
        const std::uint64_t limit = UINT64_MAX - UINT64_MAX % range;
        std::uint64_t draw = Next();
        while (draw >= limit) {
            draw = Next();
        }
        return static_cast<int>(draw % range);
    }

    template <typename Container> void Shuffle(Container& items) {
        for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) {
            std::swap(items[i], items[Below(i + 1)]);
        }
    }

private:
    std::uint64_t _state;
};

} // namespace puzzle

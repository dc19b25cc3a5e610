// The pools of building pieces: the empty piece and six block kinds. Which height uses which pool
// is set by the director's BuildingCell list.
#pragma once

#include <cstdint>
#include <string>

namespace skyline {

enum class PoolType : int32_t {
    Building0 = 0, // the empty piece (height 0)
    Building1 = 1,
    Building2 = 2,
    Building3 = 3,
    Building4 = 4,
    Building5 = 5,
    Building6 = 6, // for 6 x 6 boards, beyond the table's 5 x 5
};

// The tallest block there is a pool for, and so the largest board the game plays.
inline constexpr int kTallestBlock = static_cast<int>(PoolType::Building6);

// The member's name ("Building2"), or the decimal number for a value outside the seven; it names a
// pool's holder and its error lines.
[[nodiscard]] std::string ToString(PoolType type);

} // namespace skyline

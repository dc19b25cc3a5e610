// The pools of building pieces: the empty piece and five block kinds. Which height uses which pool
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
};

// The member's name ("Building2"), or the decimal number for a value outside the six; it names a
// pool's holder and its error lines.
[[nodiscard]] std::string ToString(PoolType type);

} // namespace skyline

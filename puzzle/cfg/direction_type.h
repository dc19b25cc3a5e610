// The side of the board a clue list is read from.
#pragma once

#include <cstdint>
#include <string>

namespace cfg {

// Stored as read: a value outside the four sides survives the reader unchanged.
enum class DirectionType : int32_t {
    East = 0,
    South = 1,
    West = 2,
    North = 3,
};

// The enumerator name, or the decimal number for a value outside the four sides.
[[nodiscard]] std::string ToString(DirectionType direction);

} // namespace cfg

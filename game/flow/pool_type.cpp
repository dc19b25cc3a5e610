/*
 * Builds the name from the number itself, so 2 gives "Building2" while 9, outside the members,
 * gives "9".
 */
#include "game/flow/pool_type.h"

namespace skyline {

std::string ToString(PoolType type) {
    const auto value = static_cast<int32_t>(type);
    if (value >= static_cast<int32_t>(PoolType::Building0) &&
        value <= static_cast<int32_t>(PoolType::Building6)) {
        return "Building" + std::to_string(value);
    }
    return std::to_string(value);
}

} // namespace skyline

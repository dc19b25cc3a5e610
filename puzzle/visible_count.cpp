/*
 * Counts in one pass against a running maximum: 2, 1, 3 gives 2, and an empty line gives 0.
 */
#include "puzzle/visible_count.h"

namespace puzzle {

std::optional<int> VisibleCount(std::span<const int> heights) {
    int tallest = 0;
    int count = 0;
    for (const int height : heights) {
        if (height <= 0) {
            return std::nullopt;
        }
        if (height > tallest) {
            ++count;
            tallest = height;
        }
    }
    return count;
}

} // namespace puzzle

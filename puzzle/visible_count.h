// The number of buildings a viewer sees along one line of heights.
#pragma once

#include <optional>
#include <span>

namespace puzzle {

// `heights` in the order the viewer meets them. A building is seen when it is strictly taller than
// every one before it. None when the line holds an empty cell (height 0 or below): a line with a
// gap has no count.
[[nodiscard]] std::optional<int> VisibleCount(std::span<const int> heights);

} // namespace puzzle

// Where content sits inside a box: a UI text inside its rectangle, a row of children inside a layout,
// a world text block around its object's origin.
#pragma once

#include <glm/glm.hpp>

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// The anchor as fractions of the box: x 0 left, 0.5 centre, 1 right; y 0 bottom, 0.5 middle, 1 top.
[[nodiscard]] constexpr glm::vec2 AnchorFractions(TextAnchor anchor) {
    const int i = static_cast<int>(anchor);
    return {0.5f * static_cast<float>(i % 3), 1.0f - 0.5f * static_cast<float>(i / 3)};
}

} // namespace engine

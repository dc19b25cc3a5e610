// RectPlace: where a UI rectangle sits in its parent, as one value (the RectTransform's anchors,
// pivot, offset and size), so that a screen can be written as a table of places and a place put on
// a rectangle, or put again on another frame, in one call.
#pragma once

#include "engine/ui/rect_transform.h"

#include <glm/glm.hpp>

namespace engine {

// Points of a rectangle as fractions of its size, for anchors and pivots.
namespace edge {
inline constexpr glm::vec2 TopLeft{0.0f, 1.0f};
inline constexpr glm::vec2 Top{0.5f, 1.0f};
inline constexpr glm::vec2 TopRight{1.0f, 1.0f};
inline constexpr glm::vec2 Left{0.0f, 0.5f};
inline constexpr glm::vec2 Centre{0.5f, 0.5f};
inline constexpr glm::vec2 Right{1.0f, 0.5f};
inline constexpr glm::vec2 BottomLeft{0.0f, 0.0f};
inline constexpr glm::vec2 Bottom{0.5f, 0.0f};
inline constexpr glm::vec2 BottomRight{1.0f, 0.0f};
} // namespace edge

struct RectPlace {
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 position{0.0f};
    glm::vec2 size{100.0f};

    // Centred on the anchor point.
    [[nodiscard]] static constexpr RectPlace At(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
        return {anchor, anchor, edge::Centre, position, size};
    }
    // Pinned by its own corner (or edge midpoint) to the same point of the parent: `position`
    // moves it in from there.
    [[nodiscard]] static constexpr RectPlace Pinned(glm::vec2 point, glm::vec2 position, glm::vec2 size) {
        return {point, point, point, position, size};
    }
    // Covers the parent less these insets from its sides.
    [[nodiscard]] static constexpr RectPlace Inset(float left, float bottom, float right, float top) {
        return {edge::BottomLeft,
                edge::TopRight,
                edge::Centre,
                {(left - right) * 0.5f, (bottom - top) * 0.5f},
                {-(left + right), -(bottom + top)}};
    }
    // Covers the parent, inset by `margin` on every side.
    [[nodiscard]] static constexpr RectPlace Fill(float margin = 0.0f) {
        return {
            edge::BottomLeft, edge::TopRight, edge::Centre, {0.0f, 0.0f}, {-2.0f * margin, -2.0f * margin}};
    }

    void ApplyTo(RectTransform& rect) const {
        rect.SetAnchorMin(anchorMin);
        rect.SetAnchorMax(anchorMax);
        rect.SetPivot(pivot);
        rect.SetAnchoredPosition(position);
        rect.SetSizeDelta(size);
    }

    friend bool operator==(const RectPlace&, const RectPlace&) = default;
};

} // namespace engine

// RectTransform: the rectangle a UI element occupies, laid out against its parent's rectangle.
// Units are screen pixels (a canvas is screen-space with no scaling), y up.
//
// The element's anchors are fractions of the parent's rectangle: equal anchors pin the element to
// a point, spread ones stretch it with the parent. sizeDelta is the size beyond the anchors' span
// (the size itself for point anchors), anchoredPosition moves the pivot from the anchors' reference
// point, and the pivot is the point of the element (as fractions of its size) that is placed there
// and that it rotates and scales about. The measured rect is computed from these on every read,
// so a change of a parent, or of the screen, shows at once.
//
// The hierarchy, rotation and scale are the object's Transform's; its local position is not used
// for UI elements. A root canvas drives its own RectTransform to cover the screen: reads give the
// screen's values and writes are ignored.
#pragma once

#include "engine/core/component.h"
#include "engine/input/screen.h"

#include <glm/glm.hpp>

#include <array>

namespace engine {

class GameObject;

class RectTransform final : public Component {
public:
    [[nodiscard]] glm::vec2 AnchorMin() const;
    void SetAnchorMin(glm::vec2 anchor) { _anchorMin = anchor; }
    [[nodiscard]] glm::vec2 AnchorMax() const;
    void SetAnchorMax(glm::vec2 anchor) { _anchorMax = anchor; }
    [[nodiscard]] glm::vec2 Pivot() const;
    void SetPivot(glm::vec2 pivot) { _pivot = pivot; }
    [[nodiscard]] glm::vec2 AnchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 position) { _anchoredPosition = position; }
    [[nodiscard]] glm::vec2 SizeDelta() const;
    void SetSizeDelta(glm::vec2 size) { _sizeDelta = size; }
    // The Transform's local scale.
    [[nodiscard]] glm::vec3 LocalScale() const;
    void SetLocalScale(glm::vec3 scale);

    // The measured rectangle in the element's own space, relative to its pivot (x = -pivot.x * width).
    [[nodiscard]] Rect GetRect() const;
    // From the element's own space to screen pixels.
    [[nodiscard]] glm::mat4 LocalToScreenMatrix() const;
    // Both of the above from one walk up to the canvas, for readers that need the two (drawing).
    struct Placement {
        Rect rect;
        glm::mat4 toScreen;
    };
    [[nodiscard]] Placement GetPlacement() const;
    // The rectangle's corners in screen pixels: bottom-left, top-left, top-right, bottom-right.
    [[nodiscard]] std::array<glm::vec2, 4> GetWorldCorners() const;
    // The smallest screen rectangle (axis-aligned, pixels) that holds the corners.
    [[nodiscard]] Rect GetScreenBounds() const;
    [[nodiscard]] bool ContainsScreenPoint(glm::vec2 screenPoint) const;

    // The RectTransform this one is laid out against: its Transform parent's, if it has one.
    [[nodiscard]] RectTransform* ParentRectTransform() const;

    void Fields(FieldVisitor& visit) override;

private:
    [[nodiscard]] bool DrivenByCanvas() const;

    glm::vec2 _anchorMin{0.5f};
    glm::vec2 _anchorMax{0.5f};
    glm::vec2 _pivot{0.5f};
    glm::vec2 _anchoredPosition{0.0f};
    glm::vec2 _sizeDelta{100.0f};
};

// The object's RectTransform, added first if it has none.
RectTransform* RequireRectTransform(GameObject& object);

} // namespace engine

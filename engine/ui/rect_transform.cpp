/*
 * Lays out UI rectangles by walking from an element up its RectTransform parents, then working
 * back down so that each level is measured against the rectangle above it. GetPlacement does that
 * walk and yields the rectangle around the pivot plus the matrix to the screen; the corners,
 * bounds and hit test are all derived from it. Nothing is cached, so each such query repeats the
 * walk. An object with a root canvas is the exception: its values come from the screen size
 * instead of its stored fields.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"

#include <glm/gtc/matrix_transform.hpp>

#include <vector>

namespace engine {
namespace {

Rect ScreenRect() {
    return {0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

} // namespace

bool RectTransform::DrivenByCanvas() const {
    const Canvas* canvas = GetComponent<Canvas>();
    return canvas && canvas->IsRootCanvas();
}

// The stored fields are only masked here, not overwritten, so they show again once the canvas
// stops being a root. The driven values agree with each other: both anchors at 0 span nothing, so
// SizeDelta is the whole screen size and AnchoredPosition its centre.
glm::vec2 RectTransform::AnchorMin() const { return DrivenByCanvas() ? glm::vec2(0.0f) : _anchorMin; }
glm::vec2 RectTransform::AnchorMax() const { return DrivenByCanvas() ? glm::vec2(0.0f) : _anchorMax; }
glm::vec2 RectTransform::Pivot() const { return DrivenByCanvas() ? glm::vec2(0.5f) : _pivot; }
glm::vec2 RectTransform::AnchoredPosition() const {
    return DrivenByCanvas() ? ScreenRect().Center() : _anchoredPosition;
}
glm::vec2 RectTransform::SizeDelta() const { return DrivenByCanvas() ? ScreenRect().Size() : _sizeDelta; }

glm::vec3 RectTransform::LocalScale() const { return GetTransform()->LocalScale(); }
void RectTransform::SetLocalScale(glm::vec3 scale) { GetTransform()->SetLocalScale(scale); }

RectTransform* RectTransform::ParentRectTransform() const {
    Transform* parent = GetTransform()->Parent();
    return parent ? parent->GetGameObject()->GetComponent<RectTransform>() : nullptr;
}

RectTransform::Placement RectTransform::GetPlacement() const {
    // Top-down from the outermost laid-out ancestor; each level needs its parent's rectangle.
    std::vector<const RectTransform*> chain{this};
    bool rootDriven = DrivenByCanvas();
    // Stops at the first driven canvas, so nothing above it affects the layout, and also at the
    // first parent without a RectTransform.
    for (const RectTransform* p = ParentRectTransform(); p && !rootDriven; p = p->ParentRectTransform()) {
        chain.push_back(p);
        rootDriven = p->DrivenByCanvas();
    }
    const Rect screen = ScreenRect();
    // Without a driven canvas the outermost element is laid out against the screen itself, with
    // its origin at a corner.
    Placement placed{screen, glm::mat4(1.0f)};
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const RectTransform& rt = **it;
        if (it == chain.rbegin() && rootDriven) {
            // A screen-space canvas covers the screen, pivot at its centre, never turned or scaled.
            const glm::vec2 half = screen.Size() * 0.5f;
            // On an 800 by 600 screen the rectangle starts at (-400, -300) and the matrix moves
            // its centre to (400, 300).
            placed = {{-half.x, -half.y, screen.width, screen.height},
                      glm::translate(glm::mat4(1.0f), glm::vec3(half, 0.0f))};
            continue;
        }
        const Rect& parent = placed.rect;
        // With a parent 800 wide starting at x = -400, anchors 0 and 1 with a size delta of -20
        // give a width of 780. The raw fields are enough here because a driven canvas was handled
        // above.
        const glm::vec2 anchorLo = parent.Min() + parent.Size() * rt._anchorMin;
        const glm::vec2 anchorHi = parent.Min() + parent.Size() * rt._anchorMax;
        const glm::vec2 size = anchorHi - anchorLo + rt._sizeDelta;
        const glm::vec2 pivotAt = anchorLo + (anchorHi - anchorLo) * rt._pivot + rt._anchoredPosition;
        const Transform& t = *rt.GetTransform();
        // Applied right to left: scale, then rotation, then the move. The element's origin is its
        // pivot, so it turns and scales about that point.
        const glm::mat4 local = glm::translate(glm::mat4(1.0f), glm::vec3(pivotAt, 0.0f)) *
                                glm::mat4_cast(t.LocalRotation()) *
                                glm::scale(glm::mat4(1.0f), t.LocalScale());
        // The name parent refers into placed, so everything read from it must be computed before
        // this assignment.
        placed = {{-rt._pivot.x * size.x, -rt._pivot.y * size.y, size.x, size.y}, placed.toScreen * local};
    }
    return placed;
}

Rect RectTransform::GetRect() const { return GetPlacement().rect; }

glm::mat4 RectTransform::LocalToScreenMatrix() const { return GetPlacement().toScreen; }

std::array<glm::vec2, 4> RectTransform::GetWorldCorners() const {
    const Placement p = GetPlacement();
    auto at = [&](glm::vec2 local) { return glm::vec2(p.toScreen * glm::vec4(local, 0.0f, 1.0f)); };
    const glm::vec2 lo = p.rect.Min();
    const glm::vec2 hi = p.rect.Max();
    return {at(lo), at({lo.x, hi.y}), at(hi), at({hi.x, lo.y})};
}

Rect RectTransform::GetScreenBounds() const {
    const std::array<glm::vec2, 4> corners = GetWorldCorners();
    // Seeded from a real corner, since starting at zero would stretch the bounds to the screen's
    // origin.
    glm::vec2 lo = corners[0];
    glm::vec2 hi = corners[0];
    for (const glm::vec2 corner : corners) {
        lo = glm::min(lo, corner);
        hi = glm::max(hi, corner);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screenPoint) const {
    const Placement p = GetPlacement();
    // The element's plane as it maps onto the screen; depth plays no part in what it covers.
    const glm::mat2 linear(p.toScreen);
    // A rectangle scaled to nothing covers no point (and has no inverse).
    if (glm::abs(glm::determinant(linear)) < 1e-12f) {
        return false;
    }
    // Takes the point back into the element's own space, so a turned element is tested by its true
    // shape and not by its screen bounds.
    const glm::vec2 local = glm::inverse(linear) * (screenPoint - glm::vec2(p.toScreen[3]));
    return p.rect.Contains(local);
}

// Visits the stored fields, not the values a root canvas imposes on the getters.
void RectTransform::Fields(FieldVisitor& visit) {
    visit("anchorMin", _anchorMin);
    visit("anchorMax", _anchorMax);
    visit("pivot", _pivot);
    visit("anchoredPosition", _anchoredPosition);
    visit("sizeDelta", _sizeDelta);
}

RectTransform* RequireRectTransform(GameObject& object) {
    if (auto* rt = object.GetComponent<RectTransform>()) {
        return rt;
    }
    return object.AddComponent<RectTransform>();
}

} // namespace engine

/*
 * Rebuild works in two passes: it measures the active children and sums their widths, then
 * re-anchors each one along a line that starts where the alignment puts the whole row. Everything
 * is computed in the group's own pivot-relative space.
 */
#include "engine/ui/horizontal_layout_group.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"

#include <vector>

namespace engine {

void HorizontalLayoutGroup::Rebuild() {
    RectTransform* self = GetComponent<RectTransform>();
    if (!self) {
        return;
    }
    struct Child {
        RectTransform* rect;
        glm::vec2 size;
    };
    // Sizes are taken before any anchor changes, since a stretched child's size depends on its
    // anchors.
    std::vector<Child> row;
    float total = 0.0f;
    for (Transform* t : GetTransform()->Children()) {
        GameObject& go = *t->GetGameObject();
        if (!go.ActiveSelf()) {
            continue;
        }
        if (auto* rt = go.GetComponent<RectTransform>()) {
            const glm::vec2 size = rt->GetRect().Size();
            total += size.x + (row.empty() ? 0.0f : _spacing);
            row.push_back({rt, size});
        }
    }
    const Rect own = self->GetRect();
    const glm::vec2 contentMin = own.Min() + glm::vec2(_padding.left, _padding.bottom);
    const glm::vec2 contentSize =
        own.Size() - glm::vec2(_padding.left + _padding.right, _padding.top + _padding.bottom);
    const glm::vec2 align = AnchorFractions(_childAlignment);

    // A 300 wide group with pivot 0.5, padding 10 either side and a 130 wide row at align.x 0.5
    // starts at -140 + (280 - 130) * 0.5 = -65. A row wider than the content makes the difference
    // negative and overflows.
    float x = contentMin.x + (contentSize.x - total) * align.x;
    for (const Child& child : row) {
        const float y = contentMin.y + (contentSize.y - child.size.y) * align.y;
        // Pinned to the parent's bottom-left corner, the child's pivot lands at its slot's pivot.
        child.rect->SetAnchorMin({0.0f, 0.0f});
        child.rect->SetAnchorMax({0.0f, 0.0f});
        // With both anchors on one point, sizeDelta is the whole size, so the measured size
        // survives.
        child.rect->SetSizeDelta(child.size);
        child.rect->SetAnchoredPosition(glm::vec2(x, y) - own.Min() + child.rect->Pivot() * child.size);
        x += child.size.x + _spacing;
    }
}

void HorizontalLayoutGroup::Fields(FieldVisitor& visit) {
    visit("spacing", _spacing);
    visit("padding.left", _padding.left);
    visit("padding.right", _padding.right);
    visit("padding.top", _padding.top);
    visit("padding.bottom", _padding.bottom);
    visit("childAlignment", _childAlignment);
}

} // namespace engine

#include "engine/ui/grid_layout_group.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

glm::vec2 ContentSize(const Rect& own, const RectOffset& padding) {
    return own.Size() - glm::vec2(padding.left + padding.right, padding.top + padding.bottom);
}

} // namespace

int GridLayoutGroup::ColumnsThatFit() const {
    const RectTransform* self = GetComponent<RectTransform>();
    if (!self) {
        return 1;
    }
    const float width = ContentSize(self->GetRect(), _padding).x;
    const float pitch = _cellSize.x + _spacing.x;
    if (!(pitch > 0.0f)) {
        return 1;
    }
    return std::max(1, static_cast<int>(std::floor((width + _spacing.x) / pitch)));
}

void GridLayoutGroup::Rebuild() {
    RectTransform* self = GetComponent<RectTransform>();
    if (!self) {
        return;
    }
    std::vector<RectTransform*> cells;
    for (Transform* t : GetTransform()->Children()) {
        GameObject& go = *t->GetGameObject();
        if (auto* rt = go.GetComponent<RectTransform>(); rt && go.ActiveSelf()) {
            cells.push_back(rt);
        }
    }
    if (cells.empty()) {
        return;
    }
    const int count = static_cast<int>(cells.size());
    const int columns = std::min(ColumnsThatFit(), count);
    const int rows = (count + columns - 1) / columns;
    const Rect own = self->GetRect();
    const glm::vec2 contentMin = own.Min() + glm::vec2(_padding.left, _padding.bottom);
    const glm::vec2 contentSize = ContentSize(own, _padding);
    const glm::vec2 align = AnchorFractions(_childAlignment);
    auto span = [](int n, float cell, float gap) { return float(n) * cell + float(n - 1) * gap; };

    const float blockHeight = span(rows, _cellSize.y, _spacing.y);
    const float top = contentMin.y + (contentSize.y - blockHeight) * align.y + blockHeight;
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        const int column = i % columns;
        const int inRow = std::min(columns, count - row * columns);
        const float left = contentMin.x + (contentSize.x - span(inRow, _cellSize.x, _spacing.x)) * align.x;
        const glm::vec2 corner{left + float(column) * (_cellSize.x + _spacing.x),
                               top - float(row) * (_cellSize.y + _spacing.y) - _cellSize.y};
        RectTransform& cell = *cells[static_cast<std::size_t>(i)];
        // Pinned to the parent's bottom-left corner, the child's pivot lands at its cell's pivot.
        cell.SetAnchorMin({0.0f, 0.0f});
        cell.SetAnchorMax({0.0f, 0.0f});
        cell.SetSizeDelta(_cellSize);
        cell.SetAnchoredPosition(corner - own.Min() + cell.Pivot() * _cellSize);
    }
}

void GridLayoutGroup::Fields(FieldVisitor& visit) {
    visit("cellSize", _cellSize);
    visit("spacing", _spacing);
    visit("padding.left", _padding.left);
    visit("padding.right", _padding.right);
    visit("padding.top", _padding.top);
    visit("padding.bottom", _padding.bottom);
    visit("childAlignment", _childAlignment);
}

} // namespace engine

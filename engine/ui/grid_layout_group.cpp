/*
 * Lays out the active children that have a RectTransform in rows of equal cells. Rebuild gathers
 * them, takes the column count from ColumnsThatFit or, when shrinking, the columns and scale from
 * LargestFit, then aligns the block of rows and each row within the padded area. It works
 * everything out anew on each call and overwrites the children's anchors, size and position.
 */
#include "engine/ui/grid_layout_group.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

// Goes negative when the padding is larger than the rectangle.
glm::vec2 ContentSize(const Rect& own, const RectOffset& padding) {
    return own.Size() - glm::vec2(padding.left + padding.right, padding.top + padding.bottom);
}

struct Fit {
    int columns = 1;
    float scale = 1.0f;
};

// The columns that leave `count` cells largest inside `room`, and their scale (at most 1).
Fit LargestFit(int count, glm::vec2 room, glm::vec2 cell, glm::vec2 gap) {
    // Starting from scale 0, the result stays one column at scale 0 when the gaps alone use up the
    // room.
    Fit best{1, 0.0f};
    for (int columns = 1; columns <= count; ++columns) {
        // Division rounded up: 7 cells in 3 columns need (7 + 2) / 3 = 3 rows.
        const int rows = (count + columns - 1) / columns;
        // The gaps come off first because they keep their size while cells shrink. For 7 cells of
        // 100 by 100 in 600 by 100 without gaps, 6 columns need two rows and give 0.5, while 7
        // columns give 600 / 700, about 0.86, and win.
        const float across = (room.x - float(columns - 1) * gap.x) / (float(columns) * cell.x);
        const float down = (room.y - float(rows - 1) * gap.y) / (float(rows) * cell.y);
        const float scale = std::min({1.0f, across, down});
        // Strictly larger, so on a tie the fewest columns win.
        if (scale > best.scale) {
            best = {columns, scale};
        }
    }
    return best;
}

} // namespace

int GridLayoutGroup::ColumnsThatFit() const {
    const RectTransform* self = GetComponent<RectTransform>();
    if (!self) {
        return 1;
    }
    const float width = ContentSize(self->GetRect(), _padding).x;
    const float pitch = _cellSize.x + _spacing.x;
    // Also catches NaN, and keeps a zero pitch out of the division.
    if (!(pitch > 0.0f)) {
        return 1;
    }
    // n cells have only n - 1 gaps, so one spacing is added to the width: 320 wide with cells of
    // 100 and spacing 10 gives 330 / 110 = 3.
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
        // Skipped children take no cell, so those after them close up.
        if (auto* rt = go.GetComponent<RectTransform>(); rt && go.ActiveSelf()) {
            cells.push_back(rt);
        }
    }
    if (cells.empty()) {
        return;
    }
    const int count = static_cast<int>(cells.size());
    const Rect own = self->GetRect();
    const glm::vec2 contentMin = own.Min() + glm::vec2(_padding.left, _padding.bottom);
    const glm::vec2 contentSize = ContentSize(own, _padding);
    Fit fit{std::min(ColumnsThatFit(), count), 1.0f};
    // LargestFit divides by the cell size, so both sides must be above zero.
    if (_shrinkToFit && _cellSize.x > 0.0f && _cellSize.y > 0.0f) {
        fit = LargestFit(count, contentSize, _cellSize, _spacing);
        fit.scale = std::max(fit.scale, 0.0f);
    }
    const int columns = fit.columns;
    const int rows = (count + columns - 1) / columns;
    const glm::vec2 drawn = _cellSize * fit.scale; // a cell as it shows
    const glm::vec2 align = AnchorFractions(_childAlignment);
    auto span = [](int n, float cell, float gap) { return float(n) * cell + float(n - 1) * gap; };

    const float blockHeight = span(rows, drawn.y, _spacing.y);
    // The top edge of the block, with y pointing up: fraction 1 puts it at the top of the content
    // area, fraction 0 rests the block on the bottom.
    const float top = contentMin.y + (contentSize.y - blockHeight) * align.y + blockHeight;
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        const int column = i % columns;
        // The last row may be shorter, and its own width decides where it starts.
        const int inRow = std::min(columns, count - row * columns);
        const float left = contentMin.x + (contentSize.x - span(inRow, drawn.x, _spacing.x)) * align.x;
        const glm::vec2 corner{left + float(column) * (drawn.x + _spacing.x),
                               top - float(row) * (drawn.y + _spacing.y) - drawn.y};
        RectTransform& cell = *cells[static_cast<std::size_t>(i)];
        // Pinned to the parent's bottom-left corner, the child's pivot lands at its cell's pivot.
        cell.SetAnchorMin({0.0f, 0.0f});
        cell.SetAnchorMax({0.0f, 0.0f});
        // The full size, even when shrinking: the scale below does the shrinking and takes the
        // contents along.
        cell.SetSizeDelta(_cellSize);
        if (_shrinkToFit) {
            cell.SetLocalScale({fit.scale, fit.scale, 1.0f});
        }
        // The scale works about the pivot, so the pivot is placed by the drawn size, not the full
        // one. A cell drawn 50 by 50, with its corner 110 right of the parent's corner and a
        // centred pivot, goes to (135, 25).
        cell.SetAnchoredPosition(corner - own.Min() + cell.Pivot() * drawn);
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
    visit("shrinkToFit", _shrinkToFit);
}

} // namespace engine

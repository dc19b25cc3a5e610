// GridLayoutGroup: places its active children in cells of one size, left to right and top to bottom
// in sibling order, as many to a row as fit inside its rectangle less the padding (at least one),
// `spacing` apart. Every child is sized to the cell. The block of rows, and a shorter last row
// within it, sits where the child alignment says. So one group is a row on a wide rectangle and a
// column of two on a narrow one. With shrink-to-fit, cells that would overflow the rectangle are
// scaled down evenly (their contents with them), as many to a row as leaves them largest: a palette
// of seven heights still fits the tray laid out for six.
#pragma once

#include "engine/render/text_anchor.h"
#include "engine/ui/layout_controller.h"

#include <glm/glm.hpp>

namespace engine {

class GridLayoutGroup final : public LayoutController {
public:
    [[nodiscard]] glm::vec2 CellSize() const { return _cellSize; }
    void SetCellSize(glm::vec2 size) { _cellSize = size; }
    [[nodiscard]] glm::vec2 Spacing() const { return _spacing; }
    void SetSpacing(glm::vec2 spacing) { _spacing = spacing; }
    [[nodiscard]] const RectOffset& Padding() const { return _padding; }
    void SetPadding(const RectOffset& padding) { _padding = padding; }
    [[nodiscard]] TextAnchor ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor alignment) { _childAlignment = alignment; }
    [[nodiscard]] bool ShrinkToFit() const { return _shrinkToFit; }
    void SetShrinkToFit(bool shrink) { _shrinkToFit = shrink; }

    // Cells to a row in the rectangle as it is now.
    [[nodiscard]] int ColumnsThatFit() const;

    void Rebuild() override;

    void Fields(FieldVisitor& visit) override;

private:
    glm::vec2 _cellSize{100.0f};
    glm::vec2 _spacing{0.0f};
    RectOffset _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
    bool _shrinkToFit = false;
};

} // namespace engine

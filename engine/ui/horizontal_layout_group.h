// HorizontalLayoutGroup: places its active children in a row, left to right in sibling order,
// inside its rectangle less the padding, `spacing` pixels apart. Children keep the size they have;
// the row as a whole, and each child across it, sits where the child alignment says. The UI runs
// every layout each frame before it dispatches the pointer and before it draws; Rebuild places the
// children at once for code that must measure them in between.
#pragma once

#include "engine/render/text_anchor.h"
#include "engine/ui/layout_controller.h"

namespace engine {

class HorizontalLayoutGroup final : public LayoutController {
public:
    [[nodiscard]] float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    [[nodiscard]] const RectOffset& Padding() const { return _padding; }
    void SetPadding(const RectOffset& padding) { _padding = padding; }
    [[nodiscard]] TextAnchor ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor alignment) { _childAlignment = alignment; }

    void Rebuild() override;

    void Fields(FieldVisitor& visit) override;

private:
    float _spacing = 0.0f;
    RectOffset _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
};

} // namespace engine

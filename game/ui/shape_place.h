// ShapePlace: puts its rectangle where the screen's shape wants it, one place for tall screens and
// one for wide ones (game/camera/screen_shape.h), on every layout pass, so a turned or resized
// screen is re-laid in the frame the change is seen. With a fit margin, a rectangle larger than
// its parent allows is also scaled down, uniformly, to fit inside it less that margin: a window
// card drawn for one shape on a screen between two.
#pragma once

#include "engine/ui/layout_controller.h"
#include "engine/ui/rect_place.h"

namespace skyline {

class ShapePlace : public engine::LayoutController {
public:
    engine::RectPlace tall;
    engine::RectPlace wide;
    float fitMargin = -1.0f; // in the parent's units; below 0 the rectangle is never scaled

    void Rebuild() override;

    void Fields(engine::FieldVisitor& visit) override;
};

} // namespace skyline

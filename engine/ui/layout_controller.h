// LayoutController: the base of the components that place UI rectangles (rows and grids of
// children, places that follow the screen's shape). The UI runs every active one on each frame,
// parents before children, before it dispatches the pointer and again before it draws: a parent
// is placed before what it holds is placed inside it, and a change of the screen shows in the
// frame in which it is seen.
#pragma once

#include "engine/core/component.h"

namespace engine {

// Space kept free inside a layout's rectangle, in its own units.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

class LayoutController : public Component {
public:
    // Places what this controller is in charge of, at once.
    virtual void Rebuild() = 0;
};

} // namespace engine

// BoardArea: marks the UI rectangle the play screen leaves for the board, between the HUD's bands
// and clear of every button in each of the screen's shapes; the board is framed inside it. An empty
// rectangle of the screen's layout, so it moves with the layout when the screen turns.
#pragma once

#include "engine/core/component.h"
#include "engine/input/screen.h"

namespace skyline {

class BoardArea : public engine::Component {
public:
    // In screen pixels (bottom-left origin); the safe area when the object has no rectangle.
    [[nodiscard]] engine::Rect ScreenRect() const;
};

} // namespace skyline

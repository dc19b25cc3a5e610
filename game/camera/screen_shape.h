// The screen's shape, read from the aspect of its safe area: what the game's screens are laid out
// for. A tall screen (a phone or a tablet held upright) puts the palette under the board and the
// tools above it; a wide one (a desktop window, a phone turned) fits the board to the height with
// the tools in a column on one side and the palette on the other. A square-ish tablet keeps the
// arrangement of its orientation on a larger design panel: the same widgets, smaller against a
// screen that has less room around the board.
#pragma once

#include "engine/input/screen.h"

#include <glm/glm.hpp>

#include <string_view>

namespace skyline {

enum class ScreenShape { Portrait, Tablet, Landscape };

struct ScreenLayout {
    ScreenShape shape = ScreenShape::Portrait;
    bool wide = false;            // wider than tall: the side-by-side arrangement
    float designShortSide = 1080; // the design panel's short side, in design units
};

// For a safe area of that size in pixels; an empty one reads as the phone's portrait.
[[nodiscard]] ScreenLayout LayoutForSafeArea(glm::vec2 size);
// For the screen's safe area now.
[[nodiscard]] ScreenLayout CurrentScreenLayout();

// "portrait", "tablet", "landscape"
[[nodiscard]] std::string_view ShapeName(ScreenShape shape);

} // namespace skyline

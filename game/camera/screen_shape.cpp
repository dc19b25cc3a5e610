#include "game/camera/screen_shape.h"

namespace skyline {
namespace {

// Height over width. A 16:10 phone held upright (1.6) still has room above and below a board of
// the full width for the HUD's bands at a phone's scale, and a 16:10 window (0.625) room beside
// one of the full height for the two columns. Between them the bands would squeeze the board.
constexpr float kPortraitFrom = 1.6f;
constexpr float kLandscapeUpTo = 0.64f;
// A phone's screen is 1080 design units across its short side. A tablet's is 1800: the widgets are
// drawn at 60% of a phone's size against the screen, which leaves the board at least four fifths
// of a 3:4 tablet's short side and keeps every button above 8% of it and the smallest text (40
// units) above 2.2%.
constexpr float kPhoneShortSide = 1080.0f;
constexpr float kTabletShortSide = 1800.0f;

} // namespace

ScreenLayout LayoutForSafeArea(glm::vec2 size) {
    if (!(size.x > 0.0f && size.y > 0.0f)) {
        return {};
    }
    const float tallness = size.y / size.x;
    ScreenLayout layout;
    layout.wide = tallness < 1.0f;
    if (tallness >= kPortraitFrom) {
        layout.shape = ScreenShape::Portrait;
    } else if (tallness <= kLandscapeUpTo) {
        layout.shape = ScreenShape::Landscape;
    } else {
        layout.shape = ScreenShape::Tablet;
    }
    layout.designShortSide = layout.shape == ScreenShape::Tablet ? kTabletShortSide : kPhoneShortSide;
    return layout;
}

ScreenLayout CurrentScreenLayout() { return LayoutForSafeArea(engine::Screen::SafeArea().Size()); }

std::string_view ShapeName(ScreenShape shape) {
    switch (shape) {
    case ScreenShape::Portrait:
        return "portrait";
    case ScreenShape::Tablet:
        return "tablet";
    case ScreenShape::Landscape:
        return "landscape";
    }
    return "portrait";
}

} // namespace skyline

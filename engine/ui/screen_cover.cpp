/*
 * Measures the gaps between the parent's screen bounds and the screen's edges, converts them to
 * the parent's units and stretches the rectangle by them.
 */
#include "engine/ui/screen_cover.h"

#include "engine/core/game_object.h"
#include "engine/input/screen.h"
#include "engine/ui/rect_place.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void ScreenCover::Rebuild() {
    RectTransform* rect = GetComponent<RectTransform>();
    const RectTransform* parent = rect ? rect->ParentRectTransform() : nullptr;
    if (!parent) {
        return;
    }
    const Rect bounds = parent->GetScreenBounds();
    const Rect local = parent->GetRect();
    // The negated test also turns away NaN sizes, and keeps zero out of the divisions below.
    if (!(bounds.width > 0.0f && bounds.height > 0.0f && local.width > 0.0f && local.height > 0.0f)) {
        return;
    }
    const glm::vec2 pixelsPerUnit = bounds.Size() / local.Size();
    const glm::vec2 screen{float(Screen::Width()), float(Screen::Height())};
    // The parent's rectangle grown by the strips between its bounds and the screen's edges.
    const glm::vec2 below = bounds.Min() / pixelsPerUnit;
    const glm::vec2 above = (screen - bounds.Max()) / pixelsPerUnit;
    // At one pixel per unit, a gap of 60 below and 20 above gives an extra height of 80 and a
    // shift of -20.
    RectPlace{.anchorMin = edge::BottomLeft,
              .anchorMax = edge::TopRight,
              .pivot = edge::Centre,
              .position = (above - below) * 0.5f,
              .size = above + below}
        .ApplyTo(*rect);
}

} // namespace engine

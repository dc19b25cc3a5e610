/*
 * Reads the rectangle's screen bounds afresh on each call, caching nothing, so the caller sees
 * layout changes.
 */
#include "game/camera/board_area.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace skyline {

engine::Rect BoardArea::ScreenRect() const {
    const engine::RectTransform* rect = GetComponent<engine::RectTransform>();
    return rect ? rect->GetScreenBounds() : engine::Screen::SafeArea();
}

} // namespace skyline

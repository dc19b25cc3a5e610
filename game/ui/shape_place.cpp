/*
 * Applies the place for the current screen shape first, then measures the resulting rectangle
 * against its parent to choose the scale.
 */
#include "game/ui/shape_place.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "game/camera/screen_shape.h"

#include <algorithm>

namespace skyline {

void ShapePlace::Rebuild() {
    engine::RectTransform* rect = GetComponent<engine::RectTransform>();
    if (!rect) {
        return;
    }
    (CurrentScreenLayout().wide ? wide : tall).ApplyTo(*rect);
    const engine::RectTransform* parent = rect->ParentRectTransform();
    if (fitMargin < 0.0f || !parent) {
        return;
    }
    // The margin counts on both sides: an 800 by 600 card in a 640 by 700 parent with margin 20
    // has room 600 by 660, so the scale is min(1, 0.75, 1.1) = 0.75.
    const glm::vec2 room = parent->GetRect().Size() - 2.0f * fitMargin;
    const glm::vec2 size = rect->GetRect().Size();
    // Stays 1 when a side is zero or the margin leaves no room, which avoids dividing by zero.
    float scale = 1.0f;
    if (size.x > 0.0f && size.y > 0.0f && room.x > 0.0f && room.y > 0.0f) {
        scale = std::min({1.0f, room.x / size.x, room.y / size.y});
    }
    rect->SetLocalScale({scale, scale, 1.0f});
}

void ShapePlace::Fields(engine::FieldVisitor& visit) {
    visit("tall", tall);
    visit("wide", wide);
    visit("fitMargin", fitMargin);
}

} // namespace skyline

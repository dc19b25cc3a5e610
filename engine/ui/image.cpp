/*
 * Sizes an image from its sprite and packs its state into a draw entry.
 */
#include "engine/ui/image.h"

#include "engine/render/sprite.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Image::SetNativeSize() {
    RectTransform* rt = GetRectTransform();
    if (!_sprite || !rt) {
        return;
    }
    // Closing the anchor span makes sizeDelta the full size; anchoredPosition stays, so a
    // stretched image may shift.
    rt->SetAnchorMax(rt->AnchorMin());
    rt->SetSizeDelta(_sprite->NativeSize());
}

UiDraw Image::MakeDraw(const glm::mat4& toScreen, const Rect& rect, glm::vec4 tint) const {
    return UiImageDraw{toScreen, rect, _color * tint, _sprite};
}

void Image::Fields(FieldVisitor& visit) {
    Graphic::Fields(visit);
    visit("sprite", _sprite);
}

} // namespace engine

#include "engine/ui/image.h"

namespace engine {

UiDraw Image::MakeDraw(const glm::mat4& toScreen, const Rect& rect, glm::vec4 tint) const {
    return UiImageDraw{toScreen, rect, _color * tint, _sprite};
}

void Image::Fields(FieldVisitor& visit) {
    Graphic::Fields(visit);
    visit("sprite", _sprite);
}

} // namespace engine

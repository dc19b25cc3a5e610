/*
 * Keeps a graphic and its rectangle on one object; before Awake adds a missing RectTransform,
 * GetRectTransform can return null.
 */
#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

RectTransform* Graphic::GetRectTransform() const { return GetComponent<RectTransform>(); }

void Graphic::Awake() { RequireRectTransform(*GetGameObject()); }

void Graphic::Fields(FieldVisitor& visit) {
    visit("color", _color);
    visit("raycastTarget", _raycastTarget);
}

} // namespace engine

/*
 * Chooses the graphic a selectable tints and the tint itself, from the interactable flag and the
 * two pointer flags, which disabling clears.
 */
#include "engine/ui/selectable.h"

#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"

namespace engine {

Selectable::Selectable(const Selectable& other)
    : Component(other), _interactable(other._interactable), _targetGraphic(other._targetGraphic),
      _colors(other._colors) {}

Graphic* Selectable::TargetGraphic() const {
    // A reference that is set wins even if it yields null; the object's own graphic is not a
    // fallback then.
    return _targetGraphic.IsSet() ? _targetGraphic.Get() : GetComponent<Graphic>();
}

glm::vec4 Selectable::CurrentTint() const {
    // Tested first, so disabled outranks pressed during a hold.
    if (!_interactable) {
        return _colors.disabledColor;
    }
    return IsPressed() ? _colors.pressedColor : _colors.normalColor;
}

void Selectable::OnDisable() { _pointerDown = _pointerInside = false; }

void Selectable::Fields(FieldVisitor& visit) {
    visit("interactable", _interactable);
    visit("targetGraphic", _targetGraphic);
    visit("normalColor", _colors.normalColor);
    visit("pressedColor", _colors.pressedColor);
    visit("disabledColor", _colors.disabledColor);
}

} // namespace engine

// Selectable: the base of the widgets a player presses (Button, Toggle). A press belongs to the
// nearest enabled selectable on or above the graphic that took it (a button's label passes the
// press to its button). A selectable that is not interactable keeps the press from what lies
// beneath but does nothing with it.
//
// Look: the target graphic (the graphic on the same object unless another is set) is drawn with
// its colour times a tint: pressed while the pointer holds it down over it, disabled while it is
// not interactable, normal otherwise.
#pragma once

#include "engine/core/component.h"
#include "engine/ui/graphic.h" // complete: SetTargetGraphic turns the pointer into a handle inline

#include <glm/glm.hpp>

namespace engine {

struct ColorBlock {
    glm::vec4 normalColor{1.0f};
    glm::vec4 pressedColor{0.784f, 0.784f, 0.784f, 1.0f};
    glm::vec4 disabledColor{0.784f, 0.784f, 0.784f, 0.502f};
};

class Selectable : public Component {
public:
    Selectable() = default;
    // A copy has the settings, not a press that is under way.
    Selectable(const Selectable& other);

    [[nodiscard]] bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    [[nodiscard]] Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic) { _targetGraphic = graphic; }
    [[nodiscard]] const ColorBlock& Colors() const { return _colors; }
    void SetColors(const ColorBlock& colors) { _colors = colors; }

    // Held down by the pointer that pressed it, with the pointer over it now.
    [[nodiscard]] bool IsPressed() const { return _pointerDown && _pointerInside; }
    [[nodiscard]] glm::vec4 CurrentTint() const;

    void Fields(FieldVisitor& visit) override;

protected:
    // A press and a release both on this selectable, while it is interactable.
    virtual void Click() = 0;
    // Forgets a press under way: a widget hidden while held does not click when shown again.
    void OnDisable() override;

private:
    friend class EventSystem;

    bool _interactable = true;
    Ref<Graphic> _targetGraphic;
    ColorBlock _colors;
    bool _pointerDown = false;
    bool _pointerInside = false;
};

} // namespace engine

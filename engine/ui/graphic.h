// Graphic: the base of everything the UI draws (Image, Text). A graphic has a colour and may be a
// raycast target, which is what receives pointer presses: the topmost target under the pointer
// takes the press, whether or not it belongs to a button.
#pragma once

#include "engine/core/component.h"
#include "engine/ui/ui_draw.h"

#include <glm/glm.hpp>

namespace engine {

class RectTransform;

class Graphic : public Component {
public:
    [[nodiscard]] glm::vec4 Color() const { return _color; }
    void SetColor(glm::vec4 color) { _color = color; }
    [[nodiscard]] bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    [[nodiscard]] RectTransform* GetRectTransform() const;

    // This graphic's entry in the draw list, its colour multiplied by `tint`.
    [[nodiscard]] virtual UiDraw MakeDraw(const glm::mat4& toScreen, const Rect& rect,
                                          glm::vec4 tint) const = 0;

    void Fields(FieldVisitor& visit) override;

protected:
    // Every graphic lives on a rectangle. Templates get no Awake: content that builds one gives it a
    // RectTransform with RequireRectTransform, or the copies start with a default one.
    void Awake() override;

    glm::vec4 _color{1.0f};
    bool _raycastTarget = true;
};

} // namespace engine

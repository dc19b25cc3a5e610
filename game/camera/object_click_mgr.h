// Tells a tap from a drag: a press and release of the primary pointer at the same spot (less than
// one pixel apart) is a tap, and a tap casts a ray from the camera through the pointer (or from a
// view drawn over it, such as the top view, since that is what the player taps on); when it hits
// a collider, GameMgr's OnObjectClickEvent carries the hit to the director and the guide. Dragging
// turns the board instead.
//
// The UI is not consulted: a tap on a button that lies over a piece reaches the piece as well.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"

#include <glm/glm.hpp>

namespace skyline {

class ObjectClickMgr : public engine::Component {
public:
    // Set by the scene builder.
    engine::Ref<engine::Camera> _camera;

    // The camera a tap at that point goes through: `camera`, or a view drawn over it there.
    [[nodiscard]] static const engine::Camera* ViewThrough(const engine::Camera* camera,
                                                           glm::vec2 screenPoint);

    void Fields(engine::FieldVisitor& visit) override;

protected:
    void Update() override;

private:
    // Where the last press was, in screen pixels; back at the origin after every release, so a
    // release whose press this component never saw is measured from there.
    glm::vec3 _mouseDownPosition{0.0f};
};

} // namespace skyline

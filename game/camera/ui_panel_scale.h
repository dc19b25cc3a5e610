// UIPanelScale: keeps a panel laid out for a 1080 x 2340 design fitting the screen's safe area. It
// scales the panel uniformly so the design fits, then stretches the panel's own size so that, once
// scaled, it is exactly as large as the safe area. Only the safe area's size matters, never its
// position, and the work is done only on frames on which that size has changed.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

#include <glm/glm.hpp>

namespace skyline {

class UIPanelScale : public engine::Component {
public:
    glm::vec2 TargetSizeDelta{1080.0f, 2340.0f}; // the design size, set before each measurement

    void Fields(engine::FieldVisitor& visit) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void RefreshPanel();

    engine::Ref<engine::RectTransform> _rect;
    glm::vec2 _lastSize{0.0f}; // the safe-area size the last refresh handled
};

} // namespace skyline

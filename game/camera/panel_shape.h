// PanelShape: sits beside UIPanelScale on the safe-area panel and keeps the panel's design size
// square at the design short side of the screen's shape, so that UIPanelScale scales the UI by the
// safe area's short side, and keeps the panel centred on the safe area as it moves (a phone turned
// with its notch). It runs in the layout pass, before UIPanelScale's Update of the same frame.
#pragma once

#include "engine/core/object.h"
#include "engine/ui/layout_controller.h"
#include "game/camera/ui_panel_scale.h"

namespace skyline {

class PanelShape : public engine::LayoutController {
public:
    void Rebuild() override;

    void Fields(engine::FieldVisitor& visit) override;

protected:
    void Awake() override;

private:
    engine::Ref<UIPanelScale> _scale;
};

} // namespace skyline

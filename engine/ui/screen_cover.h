// ScreenCover: stretches its rectangle over the whole screen, whatever its parent covers: the shade
// of a window laid out inside the safe area still darkens the strips beside a notch. Assumes the
// parents are scaled evenly and not turned, as a screen's panels are.
#pragma once

#include "engine/ui/layout_controller.h"

namespace engine {

class ScreenCover final : public LayoutController {
public:
    void Rebuild() override;
};

} // namespace engine

// Billboard: keeps its object turned like the camera the player looks through, so a sign or a label
// reads upright on the screen from any view and however its parent is turned. Its -z side faces the
// camera; only the rotation is set, the position stays where the hierarchy puts it.
#pragma once

#include "engine/core/component.h"

namespace engine {

class Billboard final : public Component {
protected:
    void LateUpdate() override;
};

} // namespace engine

// The play scene's HUD: the settings button and the lobby button, both greyed out from the solving
// move on.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"

namespace skyline {

class BaseUI : public engine::Component {
public:
    // Set by the scene builder.
    engine::Ref<engine::Button> _settingBtn;
    engine::Ref<engine::Button> _lobbyBtn;

    void Fields(engine::FieldVisitor& visit) override;

protected:
    void Start() override;
};

} // namespace skyline

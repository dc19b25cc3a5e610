// The lobby from the keyboard, through its own buttons: Left and Right press the arrow buttons
// (while they show), Enter or Space presses play. The keys wait while a window is open.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/lobby/lobby.h"
#include "game/ui/window_manager.h"

namespace skyline {

class LobbyKeys : public engine::Component {
public:
    // Set by the scene builder.
    engine::Ref<Lobby> _lobby;
    engine::Ref<WindowManager> _windowManager; // optional

    void Fields(engine::FieldVisitor& visit) override;

protected:
    void Update() override;
};

} // namespace skyline

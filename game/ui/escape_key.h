// Escape on a desktop: closes the window on top the way its own close button does, and only when
// no window is open asks whether to quit (the window "QuitWindow"), so a stray key never ends a game.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/ui/window_manager.h"

namespace skyline {

class EscapeKey : public engine::Component {
public:
    // Set by the scene builder.
    engine::Ref<WindowManager> _windowManager;

    void Fields(engine::FieldVisitor& visit) override;

protected:
    void Update() override;
};

} // namespace skyline

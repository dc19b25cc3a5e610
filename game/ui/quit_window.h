// The question a desktop player gets before Escape ends the game: quit, or close the window and
// play on. Its close button is the "stay" answer.
#pragma once

#include "engine/ui/button.h"
#include "game/ui/window_base.h"

namespace skyline {

class QuitWindow : public WindowBase {
public:
    // Set on the template.
    engine::Ref<engine::Button> _quitBtn;

    void Fields(engine::FieldVisitor& visit) override;

protected:
    void Awake() override;
};

} // namespace skyline

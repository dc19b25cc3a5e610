// A window that closes itself a fixed time after it was opened from hidden; opening it again while
// it shows keeps the first wait. The wait belongs to the window, so hiding it ends the wait: a
// window closed early by its button does not close again later.
#pragma once

#include "engine/core/sequence.h"
#include "game/ui/window_base.h"

namespace skyline {

class AutoCloseWindow : public WindowBase {
public:
    float _duration = 3.0f; // seconds

    void Open(std::function<void()> onClose) override;

    void Fields(engine::FieldVisitor& visit) override;

private:
    engine::Sequence CloseLater();
};

} // namespace skyline

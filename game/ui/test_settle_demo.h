// A developer's controller that opens the two result windows with actions that only log, to try the
// windows out without playing a stage through: from its optional buttons, and from the debug
// overlay's "Show fail window" (the win window has the director's "Force win").
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"

namespace skyline {

class TestSettleDemo : public engine::Component {
public:
    // Set by the scene builder.
    engine::Ref<engine::Button> _testWinBtn;
    engine::Ref<engine::Button> _testFailBtn;

    // Opens "WinSettleWindow"; its closing logs "Next Level".
    void OnTestWinBtnClick();
    // Opens "FailSettleWindow"; its closing logs "Replay".
    void OnTestFailBtnClick();

    void Fields(engine::FieldVisitor& visit) override;

protected:
    void Start() override;
    void OnGUI() override;
};

} // namespace skyline

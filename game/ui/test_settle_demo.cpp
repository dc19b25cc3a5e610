/*
 * Start hooks the two optional buttons to the click handlers, and OnGUI calls the fail handler
 * directly, so a button and the overlay open a window by the same path: WindowManager gets the
 * name and a logging action.
 */
#include "game/ui/test_settle_demo.h"

#include "engine/core/log.h"
#include "engine/overlay/overlay.h"
#include "game/ui/window_manager.h"
#include "game/ui/window_name.h"

namespace skyline {

void TestSettleDemo::Fields(engine::FieldVisitor& visit) {
    visit("_testWinBtn", _testWinBtn);
    visit("_testFailBtn", _testFailBtn);
}

void TestSettleDemo::Start() {
    // Both click handlers capture this handle: a click after the component is destroyed finds it
    // empty and does nothing, where a captured `this` would dangle.
    engine::Ref<TestSettleDemo> self(this);
    if (engine::Button* win = _testWinBtn.Get()) {
        win->OnClick().Add([self] {
            if (TestSettleDemo* demo = self.Get()) {
                demo->OnTestWinBtnClick();
            }
        });
    }
    if (engine::Button* fail = _testFailBtn.Get()) {
        fail->OnClick().Add([self] {
            if (TestSettleDemo* demo = self.Get()) {
                demo->OnTestFailBtnClick();
            }
        });
    }
}

void TestSettleDemo::OnGUI() {
    if (engine::GUI::Button("Show fail window")) {
        OnTestFailBtnClick();
    }
}

void TestSettleDemo::OnTestWinBtnClick() {
    WindowManager::Instance()->OpenWindow(WindowName::WinSettleWindow, [] { engine::Log("Next Level"); });
}

void TestSettleDemo::OnTestFailBtnClick() {
    WindowManager::Instance()->OpenWindow(WindowName::FailSettleWindow, [] { engine::Log("Replay"); });
}

} // namespace skyline

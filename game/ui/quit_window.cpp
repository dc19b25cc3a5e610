#include "game/ui/quit_window.h"

#include "engine/core/runtime.h"

namespace skyline {

void QuitWindow::Fields(engine::FieldVisitor& visit) {
    WindowBase::Fields(visit);
    visit("_quitBtn", _quitBtn);
}

void QuitWindow::Awake() {
    if (engine::Button* quit = _quitBtn.Get()) {
        // The backend ends the run at the end of the frame; its quit handlers save progress.
        quit->OnClick().Add([] { engine::Runtime::Current().RequestQuit(); });
    }
}

} // namespace skyline

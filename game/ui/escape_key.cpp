#include "game/ui/escape_key.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "game/ui/window_name.h"

namespace skyline {

void EscapeKey::Fields(engine::FieldVisitor& visit) { visit("_windowManager", _windowManager); }

void EscapeKey::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
        return;
    }
    WindowManager* windows = _windowManager.Get();
    if (!windows) {
        engine::LogWarning("UI: no window manager in this scene; Escape does nothing");
        return;
    }
    WindowBase* top = windows->TopWindow();
    if (!top) {
        windows->OpenWindow(WindowName::QuitWindow);
        return;
    }
    // Through the close button where there is one, so the window's own close action runs as a
    // click would run it.
    if (engine::Button* close = top->_closeBtn.Get()) {
        close->OnClick().Invoke();
    } else {
        top->Close();
    }
}

} // namespace skyline

/*
 * Adds a timed close to the base window through a coroutine started on opening.
 */
#include "game/ui/auto_close_window.h"

namespace skyline {

void AutoCloseWindow::Fields(engine::FieldVisitor& visit) {
    WindowBase::Fields(visit);
    visit("_duration", _duration);
}

void AutoCloseWindow::Open(std::function<void()> onClose) {
    // Opened first, because the wait belongs to the window and ends when it is hidden.
    WindowBase::Open(std::move(onClose));
    StartCoroutine(CloseLater());
}

engine::Sequence AutoCloseWindow::CloseLater() {
    co_await engine::WaitForSeconds{_duration};
    Close();
}

} // namespace skyline

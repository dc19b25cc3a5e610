#include "game/ui/window_base.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "game/ui/click_sound.h"

#include <utility>

namespace skyline {

void WindowBase::Fields(engine::FieldVisitor& visit) {
    visit("Name", Name);
    visit("_closeBtn", _closeBtn);
    visit("_plate", _plate);
}

void WindowBase::Init(std::string windowName, DestroyCallback OnDestroy) {
    Name = std::move(windowName);
    _destroyCallback = std::move(OnDestroy);
    if (engine::Button* button = _closeBtn.Get()) {
        // A handle, not `this`: the button may outlive the window.
        engine::Ref<WindowBase> self(this);
        button->OnClick().Add([self] {
            if (WindowBase* window = self.Get()) {
                window->Close();
            }
        });
    }
}

void WindowBase::Open(std::function<void()> onClose) {
    GetGameObject()->SetActive(true);
    _onclose = std::move(onClose);
}

void WindowBase::RunCloseAction() {
    // Taken out before it runs: an action that opens this window again stores a new action, which
    // clearing afterwards would throw away; and a second Destroy, or a Close before the object goes
    // at the end of the frame, cannot run the same opening's action twice.
    if (std::function<void()> action = std::exchange(_onclose, nullptr)) {
        action();
    }
}

void WindowBase::Close() {
    GetGameObject()->SetActive(false);
    RunCloseAction();
    PlayClick();
}

void WindowBase::Destroy() {
    RunCloseAction();
    if (_destroyCallback) {
        _destroyCallback(Name);
    }
    engine::Destroy(GetGameObject());
}

} // namespace skyline

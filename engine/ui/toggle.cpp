/*
 * Both setters go through one path that stores the state and then matches the checkmark to it.
 */
#include "engine/ui/toggle.h"

#include "engine/ui/graphic.h"

namespace engine {

Toggle::Toggle(const Toggle& other) : Selectable(other), _isOn(other._isOn), _checkmark(other._checkmark) {}

void Toggle::SetIsOn(bool on) {
    if (on == _isOn) {
        return;
    }
    SetIsOnWithoutNotify(on);
    // The local copy keeps the event alive through Invoke if a listener destroys the toggle, so no
    // member may be touched after it.
    std::shared_ptr<Event<bool>> event = _onValueChanged;
    event->Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    _isOn = on;
    ShowCheckmark();
}

void Toggle::SetCheckmark(Graphic* checkmark) {
    _checkmark = checkmark;
    ShowCheckmark();
}

void Toggle::ShowCheckmark() {
    if (Graphic* checkmark = _checkmark.Get()) {
        checkmark->SetEnabled(_isOn);
    }
}

void Toggle::Fields(FieldVisitor& visit) {
    Selectable::Fields(visit);
    visit("isOn", _isOn);
    visit("graphic", _checkmark);
}

} // namespace engine

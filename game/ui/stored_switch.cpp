#include "game/ui/stored_switch.h"

#include "game/ui/click_sound.h"

namespace skyline {

void StoredSwitch::Fields(engine::FieldVisitor& visit) { visit("_toggle", _toggle); }

void StoredSwitch::Awake() {
    // A handle, not `this`: the toggle's event may be raised after the window has gone.
    engine::Ref<StoredSwitch> self(this);
    if (engine::Toggle* toggle = _toggle.Get()) {
        toggle->OnValueChanged().Add([self](bool value) {
            if (StoredSwitch* control = self.Get()) {
                control->OnToggleClick(value);
            }
        });
    }
}

void StoredSwitch::OnEnable() {
    // Without notifying: showing what is stored must not store it again or click.
    if (engine::Toggle* toggle = _toggle.Get()) {
        toggle->SetIsOnWithoutNotify(Stored());
    }
}

void StoredSwitch::OnToggleClick(bool value) {
    Store(value);
    PlayClick();
}

} // namespace skyline

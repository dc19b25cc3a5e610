#include "game/board/notes_auto_clear_switch.h"

#include "game/board/notes_prefs.h"
#include "game/ui/click_sound.h"

namespace skyline {

void NotesAutoClearSwitch::Fields(engine::FieldVisitor& visit) { visit("_toggle", _toggle); }

void NotesAutoClearSwitch::Awake() {
    // A handle, not `this`: the toggle's event may be raised after the window has gone.
    engine::Ref<NotesAutoClearSwitch> self(this);
    if (engine::Toggle* toggle = _toggle.Get()) {
        toggle->OnValueChanged().Add([self](bool value) {
            if (NotesAutoClearSwitch* control = self.Get()) {
                control->OnToggleClick(value);
            }
        });
    }
}

void NotesAutoClearSwitch::OnEnable() {
    // Without notifying: showing what is stored must not store it again or click.
    if (engine::Toggle* toggle = _toggle.Get()) {
        toggle->SetIsOnWithoutNotify(NotesPrefs::AutoClear());
    }
}

void NotesAutoClearSwitch::OnToggleClick(bool value) {
    NotesPrefs::SetAutoClear(value);
    PlayClick();
}

} // namespace skyline

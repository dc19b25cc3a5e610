// The settings window's switch for the notes' auto-clear: placing height h takes the note h off
// the row and the column.
#pragma once

#include "game/board/notes_prefs.h"
#include "game/ui/stored_switch.h"

namespace skyline {

class NotesAutoClearSwitch : public StoredSwitch {
protected:
    [[nodiscard]] bool Stored() const override { return NotesPrefs::AutoClear(); }
    void Store(bool on) override { NotesPrefs::SetAutoClear(on); }
};

} // namespace skyline

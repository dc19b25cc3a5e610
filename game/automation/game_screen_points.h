// Where the automation driver's taps by meaning land in the game: the piece in a board cell as the
// board camera sees it, the palette button of a height, the close button of an open window, the notes mode's
// switch.
#pragma once

#include "engine/automation/script_runner.h"

namespace skyline {

void SetGameScreenPoints(engine::automation::ScreenPoints& points);

// The notes mode's switch and the cells that take notes.
void SetGameNoteInput(engine::automation::NoteInput& notes);

// The game's whole part of a script run: its screen points and its state keys.
void InstallGameAutomation(engine::automation::ScriptRunner& runner);

} // namespace skyline

/*
 * Turns a stage index into a preference key and moves that stage's notes between CellNotes and
 * stored text, saving after each write.
 */
#include "game/board/notes_prefs.h"

#include "engine/core/log.h"
#include "engine/services/player_prefs.h"

namespace skyline {

using engine::PlayerPrefs;

std::string NotesPrefs::StageKey(int stageIndex) {
    return std::string(StagePrefix) + std::to_string(stageIndex);
}

CellNotes NotesPrefs::Load(int stageIndex, int size) {
    const std::string key = StageKey(stageIndex);
    // A missing entry returns before parsing, so only text that is present but unfit reaches the
    // warning.
    if (!PlayerPrefs::HasKey(key)) {
        return CellNotes(size);
    }
    std::string error;
    if (std::optional<CellNotes> notes = CellNotes::FromStored(PlayerPrefs::GetString(key), size, error)) {
        return *notes;
    }
    engine::LogWarning("BOARD: the notes stored under \"" + key + "\" do not fit the " +
                       std::to_string(size) + " x " + std::to_string(size) + " board (" + error +
                       "); the stage starts without notes");
    // The unfit entry is left in place; the next Store or Drop for this stage replaces or removes
    // it.
    return CellNotes(size);
}

void NotesPrefs::Store(int stageIndex, const CellNotes& notes) {
    if (notes.Empty()) {
        Drop(stageIndex);
        return;
    }
    PlayerPrefs::SetString(StageKey(stageIndex), notes.ToStored());
    PlayerPrefs::Save();
}

void NotesPrefs::Drop(int stageIndex) {
    const std::string key = StageKey(stageIndex);
    // Without the key nothing is written or saved, so Store can pass empty notes here again and
    // again at no cost beyond the lookup.
    if (PlayerPrefs::HasKey(key)) {
        PlayerPrefs::DeleteKey(key);
        PlayerPrefs::Save();
    }
}

bool NotesPrefs::AutoClear() { return PlayerPrefs::GetInt(AutoClearKey, 1) != 0; }

void NotesPrefs::SetAutoClear(bool on) {
    PlayerPrefs::SetInt(AutoClearKey, on ? 1 : 0);
    PlayerPrefs::Save();
}

} // namespace skyline

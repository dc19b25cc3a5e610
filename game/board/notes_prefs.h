// Where pencil notes live in the preference store, beside the game's progress and never in its
// keys: one entry per stage with notes, "notes." followed by the stage index in decimal, and the
// auto-clear setting "notesAutoClear" (an int, on when absent). Each write is saved at once, as
// the other settings are.
#pragma once

#include "game/board/cell_notes.h"

#include <string>
#include <string_view>

namespace skyline {

class NotesPrefs {
public:
    NotesPrefs() = delete;

    static constexpr std::string_view StagePrefix = "notes.";
    static constexpr std::string_view AutoClearKey = "notesAutoClear";

    [[nodiscard]] static std::string StageKey(int stageIndex);

    // The stored notes of a stage for a board of that size; none stored gives an empty grid, and so
    // does a stored text that does not fit the board, with one warning line.
    [[nodiscard]] static CellNotes Load(int stageIndex, int size);
    // Empty notes remove the entry, so a stage played clean leaves nothing behind.
    static void Store(int stageIndex, const CellNotes& notes);
    static void Drop(int stageIndex);

    // Placing height h takes the note h off the other empty cells of its row and column.
    [[nodiscard]] static bool AutoClear();
    static void SetAutoClear(bool on);
};

} // namespace skyline

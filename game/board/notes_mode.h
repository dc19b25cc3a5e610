// Pencil notes on the play board: the notes mode the HUD switch turns on and off, the notes of the
// stage being played, and the way they follow the blocks.
//
// While the mode is on, a palette height toggles that note on the selected empty cell instead of
// placing a block (the director hands its palette clicks here first), and a tap only selects. A
// block placed in a cell hides the cell's notes, which show again once the cell is emptied; placing
// height h takes the note h off the other empty cells of its row and column while auto-clear is
// on. The component watches the board after every frame's moves rather than being told of each,
// so every way a cell changes (taps, palette, the clear button) is seen the same way.
//
// Notes are stored per stage (NotesPrefs) whenever they change, so they survive a trip to the lobby,
// a reload of the scene and a restart of the game; the stage's city being built drops them.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/toggle.h"
#include "game/board/cell_notes.h"

#include <vector>

namespace skyline {

class GameDirector;

class NotesMode : public engine::Component {
public:
    // Set by the scene builder.
    engine::Ref<GameDirector> _director;      // the board whose cells take the notes
    engine::Ref<engine::Toggle> _notesToggle; // the HUD switch; may be absent

    [[nodiscard]] bool IsOn() const { return _on; }
    // Turning the mode on drops a chosen height, so no tap can place one while notes are written.
    // The HUD switch follows without raising its event again.
    void SetOn(bool on);

    // The director's palette click while the mode is on: toggles `height` on the selected empty
    // cell and clears the palette highlight. Returns whether the click was taken (the mode is on);
    // with no empty cell selected it is taken and changes nothing.
    bool TakePaletteClick(int height);

    // Auto-clear for the cells changed since the last look, then the markers; the director calls it
    // right after each move so the cleared notes belong to that move, and every frame's end calls
    // it for anything else. Whether a note went.
    bool FollowBoard();
    // Undo and redo: the notes as they were, for the board as it now stands (nothing is cleared for
    // the blocks that come back).
    void Restore(const CellNotes& notes);

    // The notes as stored, hidden ones (under blocks) included.
    [[nodiscard]] const CellNotes& Notes() const { return _notes; }
    // What the player sees: the notes of an empty cell; none on a block.
    [[nodiscard]] std::vector<int> ShownNotes(int row, int column) const;

    void Fields(engine::FieldVisitor& visit) override;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    // The stage's stored notes, once the director has built its board.
    bool LoadOnce();
    // Auto-clear for every cell whose height changed since the last look; whether a note went.
    bool FollowPlacements();
    void SeeHeights();
    void ShowOnPieces() const;
    void Store() const;
    void DropForSolvedStage();
    // The board takes no note from the solving move on: the switch greys out.
    void StandDown();

    bool _on = false;
    bool _loaded = false;
    bool _solved = false;
    int _stageIndex = -1; // where the notes are stored; -1 for a generated block's, kept nowhere
    CellNotes _notes;
    std::vector<int> _seenHeights; // row-major, as of the last look
};

} // namespace skyline

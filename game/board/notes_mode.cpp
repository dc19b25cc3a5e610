/*
 * Keeps one grid of pencil notes in step with the board by comparing heights from look to look.
 * Each frame's end loads the notes if needed, checks the director's grid against _seenHeights,
 * takes off the notes that new blocks rule out, stores a change and pushes the masks to the
 * pieces' markers. Palette clicks and restores edit the same _notes, and both pass LoadOnce first,
 * because the grid has no size until the director has built its board. Once the city is complete,
 * _solved stops the following and restoring.
 */
#include "game/board/notes_mode.h"

#include "game/board/game_director.h"
#include "game/board/note_markers.h"
#include "game/board/notes_prefs.h"
#include "game/board/place_mgr.h"
#include "game/data/game_data_manager.h"
#include "game/flow/game_mgr.h"
#include "game/ui/click_sound.h"

namespace skyline {

void NotesMode::Fields(engine::FieldVisitor& visit) {
    visit("_director", _director);
    visit("_notesToggle", _notesToggle);
    visit("_on", _on);
}

void NotesMode::Start() {
    // Handles, not `this`: the switch and the events may outlive the component.
    engine::Ref<NotesMode> self(this);
    if (engine::Toggle* toggle = _notesToggle.Get()) {
        toggle->SetIsOnWithoutNotify(_on);
        toggle->OnValueChanged().Add([self](bool on) {
            if (NotesMode* mode = self.Get()) {
                mode->SetOn(on);
                // The click belongs to this listener and not to SetOn, so that a change made by
                // code, as in DropForSolvedStage, stays silent.
                PlayClick();
            }
        });
    }
    // Solving and the finished city are handled apart: the first only greys the switch, the second
    // drops the notes.
    GameMgr::Instance()->OnBoardSolved.Add([self] {
        if (NotesMode* mode = self.Get()) {
            mode->StandDown();
        }
    });
    GameMgr::Instance()->OnCreateCityComplete.Add([self] {
        if (NotesMode* mode = self.Get()) {
            mode->DropForSolvedStage();
        }
    });
}

void NotesMode::SetOn(bool on) {
    // The switch is set before the early return, so one that is out of step with _on is corrected
    // even when the mode does not change.
    if (engine::Toggle* toggle = _notesToggle.Get()) {
        toggle->SetIsOnWithoutNotify(on);
    }
    if (_on == on) {
        return;
    }
    _on = on;
    if (GameDirector* director = _director.Get(); director && on) {
        director->DropChosenHeight();
    }
}

void NotesMode::StandDown() {
    if (engine::Toggle* toggle = _notesToggle.Get()) {
        toggle->SetInteractable(false);
    }
}

bool NotesMode::TakePaletteClick(int height) {
    if (!_on) {
        return false;
    }
    // Done ahead of the checks below, so a click that ends up changing nothing leaves no button
    // highlighted either.
    PlaceMgr::Instance()->Refresh(-1);
    const GameDirector* director = _director.Get();
    if (!director || !director->IsSlotLock() || !LoadOnce()) {
        // Still true with nothing to write on: false would pass the click on as a placement while
        // the mode is on.
        return true;
    }
    const SlotGrid& slots = director->Slots();
    for (int row = 0; row < slots.Size(); ++row) {
        for (int column = 0; column < slots.Size(); ++column) {
            const Slot* slot = slots.At(row, column);
            // A slot stays selected after an unforced refresh, so the selected cell may already
            // hold a block; the height test keeps its hidden notes from being edited.
            if (!slot || !slot->Selected() || slots.Height(row, column) != 0) {
                continue;
            }
            bool changed = false;
            if (height == 0) {
                // 0 empties a cell on the palette; here it wipes the cell's notes.
                changed = _notes.Mask(row, column) != 0;
                _notes.Set(row, column, 0);
            } else {
                changed = _notes.Toggle(row, column, height);
            }
            if (changed) {
                Store();
                ShowOnPieces();
                PlayClick();
            }
        }
    }
    return true;
}

std::vector<int> NotesMode::ShownNotes(int row, int column) const {
    const GameDirector* director = _director.Get();
    // The height is read live, so a cell's notes come and go with its block while _notes keeps
    // them throughout.
    if (!director || director->Slots().Height(row, column) != 0) {
        return {};
    }
    return _notes.Heights(row, column);
}

void NotesMode::LateUpdate() { FollowBoard(); }

bool NotesMode::FollowBoard() {
    if (_solved || !LoadOnce()) {
        return false;
    }
    const bool removed = FollowPlacements();
    if (removed) {
        Store();
    }
    // Runs even when no note went: a cell's piece may have been swapped for a pooled one since the
    // last look, and the markers sit on the piece, not on the cell.
    ShowOnPieces();
    return removed;
}

void NotesMode::Restore(const CellNotes& notes) {
    if (_solved || !LoadOnce() || notes.Size() != _notes.Size() || notes == _notes) {
        // The heights are recorded even when the notes stay as they are. If an undo brings back a
        // 3 that _seenHeights has as 0, the next FollowBoard would otherwise take it for a
        // placement and clear 3 from its row and column.
        SeeHeights();
        return;
    }
    _notes = notes;
    SeeHeights();
    Store();
    ShowOnPieces();
}

bool NotesMode::LoadOnce() {
    if (_loaded) {
        return true;
    }
    const GameDirector* director = _director.Get();
    // Not yet loaded is no failure: each later call tries again until the board has cells.
    if (!director || director->Slots().Size() == 0) {
        return false;
    }
    const SlotGrid& slots = director->Slots();
    // A generated block's notes live only as long as its scene: the keys belong to the table.
    const GameDataManager* data = GameDataManager::Instance();
    _stageIndex = data->Mode() == PlayMode::Table ? data->StageIndex() : -1;
    _notes = _stageIndex >= 0 ? NotesPrefs::Load(_stageIndex, slots.Size()) : CellNotes(slots.Size());
    // Must be set before SeeHeights, which does nothing while _loaded is false; FollowPlacements
    // would then index an empty _seenHeights. Recording the heights here also means blocks already
    // on the board clear no notes.
    _loaded = true;
    SeeHeights();
    return true;
}

void NotesMode::SeeHeights() {
    const GameDirector* director = _director.Get();
    if (!_loaded || !director) {
        return;
    }
    const SlotGrid& slots = director->Slots();
    _seenHeights.assign(static_cast<std::size_t>(slots.Size() * slots.Size()), 0);
    for (int row = 0; row < slots.Size(); ++row) {
        for (int column = 0; column < slots.Size(); ++column) {
            _seenHeights[static_cast<std::size_t>(row * slots.Size() + column)] = slots.Height(row, column);
        }
    }
}

// Needs LoadOnce to have succeeded, since that is what sizes _seenHeights to the board.
bool NotesMode::FollowPlacements() {
    const SlotGrid& slots = _director->Slots();
    const int size = slots.Size();
    struct Placed {
        int row, column, height;
    };
    std::vector<Placed> placed;
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
            int& seen = _seenHeights[static_cast<std::size_t>(row * size + column)];
            const int height = slots.Height(row, column);
            // One block replacing another counts as placed (2 to 3 clears 3), while emptying a
            // cell (3 to 0) only updates what was seen.
            if (height != seen && height > 0) {
                placed.push_back({row, column, height});
            }
            seen = height;
        }
    }
    // Tested after the scan, so the seen heights stay current while auto-clear is off; turning it
    // on later does not clear for blocks placed before.
    if (placed.empty() || !NotesPrefs::AutoClear()) {
        return false;
    }
    bool removed = false;
    for (const Placed& block : placed) {
        // A 3 placed at (1, 2) on a 4 x 4 board goes from (1, 0), (1, 1), (1, 3) and from (0, 2),
        // (2, 2), (3, 2), wherever those cells are empty. Notes hidden under blocks are kept.
        for (int i = 0; i < size; ++i) {
            if (i != block.column && slots.Height(block.row, i) == 0) {
                // Remove stands first in the ||, so it still runs once removed is true.
                removed = _notes.Remove(block.row, i, block.height) || removed;
            }
            if (i != block.row && slots.Height(i, block.column) == 0) {
                removed = _notes.Remove(i, block.column, block.height) || removed;
            }
        }
    }
    return removed;
}

void NotesMode::ShowOnPieces() const {
    const GameDirector* director = _director.Get();
    if (!director) {
        return;
    }
    const SlotGrid& slots = director->Slots();
    for (int row = 0; row < slots.Size(); ++row) {
        for (int column = 0; column < slots.Size(); ++column) {
            const Slot* slot = slots.At(row, column);
            const Building* piece = slot ? slot->Building.Get() : nullptr;
            if (NoteMarkers* markers = piece ? piece->GetComponent<NoteMarkers>() : nullptr) {
                // A block gets mask 0, which clears whatever its pooled piece showed before.
                markers->Show(piece->HeightLevel == 0 ? _notes.Mask(row, column) : 0,
                              director->BlockMaterials());
            }
        }
    }
}

void NotesMode::Store() const {
    if (_stageIndex >= 0) {
        NotesPrefs::Store(_stageIndex, _notes);
    }
}

void NotesMode::DropForSolvedStage() {
    LoadOnce();
    _solved = true;
    _notes = CellNotes(_notes.Size());
    const GameDataManager* data = GameDataManager::Instance();
    // If the board was never there to load from, the stage index is taken from the game data, so
    // the stored entry is dropped all the same.
    const int stored = _loaded ? _stageIndex : data->Mode() == PlayMode::Table ? data->StageIndex() : -1;
    if (stored >= 0) {
        NotesPrefs::Drop(stored);
    }
    SetOn(false);
}

} // namespace skyline

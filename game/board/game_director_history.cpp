// Undo and redo of the board's moves, and the lights of the clue signs that follow every change.
//
// A move is kept as the heights before and after it. Undo and redo force the heights back through
// the pools (each changed slot hands its piece back and takes one of the wanted height), so the
// pools and the warning marks end exactly as a player's own placements would leave them.
#include "game/board/game_director.h"

#include "engine/core/time.h"
#include "game/board/board_rules.h"
#include "game/board/height_grid.h"
#include "game/board/place_mgr.h"

namespace skyline {
namespace {

// The cells whose block shares its height with another in its row or column.
std::vector<bool> Clashing(const BoardHeights& heights, int size, const cfg::Stage& stage) {
    rules::HeightGrid grid(size);
    for (int cell = 0; cell < size * size && cell < static_cast<int>(heights.size()); ++cell) {
        grid.Set(cell / size, cell % size, heights[static_cast<std::size_t>(cell)]);
    }
    rules::CheckUniqueOnLine(grid, stage);
    std::vector<bool> clashing;
    for (int cell = 0; cell < size * size; ++cell) {
        clashing.push_back(grid.Warned(cell / size, cell % size));
    }
    return clashing;
}

// A move makes a clash when a block it put down clashes; taking one away or moving it is no slip.
bool MadeClash(const BoardHeights& before, const BoardHeights& after, int size, const cfg::Stage& stage) {
    const std::vector<bool> clashing = Clashing(after, size, stage);
    for (std::size_t cell = 0; cell < clashing.size() && cell < before.size(); ++cell) {
        if (clashing[cell] && after[cell] != 0 && after[cell] != before[cell]) {
            return true;
        }
    }
    return false;
}

} // namespace

BoardHeights GameDirector::Heights() const {
    BoardHeights heights;
    heights.reserve(static_cast<std::size_t>(_slots.Size() * _slots.Size()));
    for (int row = 0; row < _slots.Size(); ++row) {
        for (int column = 0; column < _slots.Size(); ++column) {
            heights.push_back(_slots.Height(row, column));
        }
    }
    return heights;
}

BoardState GameDirector::State() const {
    const NotesMode* notes = _notesMode.Get();
    return {Heights(), notes ? notes->Notes() : CellNotes{}};
}

void GameDirector::AfterMove(const BoardState& before) {
    // The notes a placement clears go with it, so undoing the placement brings them back.
    if (NotesMode* notes = _notesMode.Get()) {
        notes->FollowBoard();
    }
    BoardState after = State();
    if (after == before) {
        return;
    }
    const bool blocksChanged = after.heights != before.heights;
    const cfg::Stage* stage = PlayingStage();
    const bool clash = blocksChanged && stage && MadeClash(before.heights, after.heights, _slots.Size(), *stage);
    if (HistoryOpen()) {
        _history.Record(before, std::move(after));
    }
    if (!blocksChanged) {
        return;
    }
    ++_moveCount;
    _lastMoveAt = engine::Time::GameTime();
    _clashesMade += clash ? 1 : 0;
    RefreshSigns();
    HideHint();
}

bool GameDirector::HistoryOpen() const {
    const PointDragRotateObject* drager = _drager.Get();
    return !_cityBuilt && !_victory.IsRunning() && !(drager && drager->IsRecovering());
}

bool GameDirector::Undo() {
    if (!HistoryOpen()) {
        return false;
    }
    const std::optional<BoardState> state = _history.Undo();
    if (!state) {
        return false;
    }
    ApplyState(*state);
    return true;
}

bool GameDirector::Redo() {
    if (!HistoryOpen()) {
        return false;
    }
    const std::optional<BoardState> state = _history.Redo();
    if (!state) {
        return false;
    }
    ++_moveCount;
    ApplyState(*state);
    return true;
}

void GameDirector::ApplyState(const BoardState& state) {
    const BoardHeights& heights = state.heights;
    const engine::RaycastHit nothing;
    std::size_t cell = 0;
    for (int row = 0; row < _slots.Size(); ++row) {
        for (int column = 0; column < _slots.Size(); ++column, ++cell) {
            Slot* slot = _slots.At(row, column);
            if (!slot || cell >= heights.size()) {
                continue;
            }
            slot->TryLockSlot(nothing); // deselects, hiding the arrow
            if (slot->GetBuildingLevel() == heights[cell]) {
                continue;
            }
            const BuildingCell entry = FindBuildingCell(heights[cell]);
            slot->TryRefreshSlot(entry.Type, entry.Level, true, MaterialFor(entry));
        }
    }
    _IsSlotLock = false;
    _selectedLevel = -1;
    if (PointDragRotateObject* drager = _drager.Get()) {
        drager->SetEnabled(true);
    }
    PlaceMgr::Instance()->Refresh(-1);
    if (NotesMode* notes = _notesMode.Get()) {
        notes->Restore(state.notes);
    }
    _lastMoveAt = engine::Time::GameTime();
    RefreshSigns();
    HideHint();
    if (CheckResult()) {
        StartRecovery();
    }
}

void GameDirector::RefreshSigns() {
    for (const ClueSign& sign : _signs) {
        if (InfoBoard* board = sign.board.Get()) {
            board->Light(rules::LightOf(_slots, sign.side, sign.line, sign.clue));
        }
    }
}

} // namespace skyline

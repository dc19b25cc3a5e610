// Undo and redo of the board's moves, and the lights of the clue signs that follow every change.
//
// A move is kept as the heights before and after it. Undo and redo force the heights back through
// the pools (each changed slot hands its piece back and takes one of the wanted height), so the
// pools and the warning marks end exactly as a player's own placements would leave them.
#include "game/board/game_director.h"

#include "engine/core/time.h"
#include "game/board/place_mgr.h"
#include "puzzle/board_rules.h"
#include "puzzle/height_grid.h"

#include <algorithm>

namespace skyline {
namespace {

std::ptrdiff_t Count(const std::vector<bool>& cells) { return std::count(cells.begin(), cells.end(), true); }

// A block the move put down that clashes: a slip of the player, counted against the stars.
bool PutDownAClash(const BoardHeights& before, const BoardHeights& after, const std::vector<bool>& clashing) {
    for (std::size_t cell = 0; cell < clashing.size() && cell < before.size() && cell < after.size();
         ++cell) {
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
    _slots.ForEachCell(
        [&heights](int, int, const Slot* slot) { heights.push_back(slot ? slot->GetBuildingLevel() : 0); });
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
    const std::vector<bool> clashingAfter = ClashingBlocks(after.heights);
    const bool clashed = blocksChanged && Count(clashingAfter) > Count(ClashingBlocks(before.heights));
    const bool slip = blocksChanged && PutDownAClash(before.heights, after.heights, clashingAfter);
    if (HistoryOpen()) {
        _history.Record(before, std::move(after));
    }
    if (!blocksChanged) {
        return;
    }
    ++_moveCount;
    _lastMoveAt = engine::Time::ClockTime();
    _clashesMade += slip ? 1 : 0;
    RefreshSigns();
    HideHint();
    if (clashed) {
        VibrateForPlayer();
    }
}

std::vector<bool> GameDirector::ClashingBlocks(const BoardHeights& heights) const {
    const cfg::Stage* stage = PlayingStage();
    const int n = _slots.Size();
    std::vector<bool> clashing(heights.size(), false);
    if (!stage || heights.size() != static_cast<std::size_t>(n) * static_cast<std::size_t>(n)) {
        return clashing;
    }
    puzzle::HeightGrid grid(n);
    for (int row = 0; row < n; ++row) {
        for (int column = 0; column < n; ++column) {
            grid.Set(row, column, heights[static_cast<std::size_t>(row * n + column)]);
        }
    }
    puzzle::CheckUniqueOnLine(grid, *stage);
    for (int row = 0; row < n; ++row) {
        for (int column = 0; column < n; ++column) {
            clashing[static_cast<std::size_t>(row * n + column)] = grid.Warned(row, column);
        }
    }
    return clashing;
}

bool GameDirector::HistoryOpen() const {
    const PointDragRotateObject* drager = _drager.Get();
    return !_solved && !_cityBuilt && !_victory.IsRunning() && !(drager && drager->IsRecovering());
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
    _slots.ForEachCell([&](int, int, Slot* slot) {
        const std::size_t index = cell++;
        if (!slot || index >= heights.size()) {
            return;
        }
        slot->TryLockSlot(nothing); // deselects, hiding the arrow
        if (slot->GetBuildingLevel() != heights[index]) {
            const BuildingCell entry = FindBuildingCell(heights[index]);
            slot->TryRefreshSlot(entry.Type, entry.Level, true, MaterialFor(entry));
        }
    });
    _IsSlotLock = false;
    _selectedLevel = -1;
    if (PointDragRotateObject* drager = _drager.Get()) {
        drager->SetEnabled(true);
    }
    PlaceMgr::Instance()->Refresh(-1);
    if (NotesMode* notes = _notesMode.Get()) {
        notes->Restore(state.notes);
    }
    _lastMoveAt = engine::Time::ClockTime();
    RefreshSigns();
    HideHint();
    if (CheckResult()) {
        BeginVictory();
    }
}

void GameDirector::RefreshSigns() {
    for (const ClueSign& sign : _signs) {
        if (InfoBoard* board = sign.board.Get()) {
            board->Light(puzzle::LightOf(_slots, sign.side, sign.line, sign.clue));
        }
    }
}

} // namespace skyline

// Moves on the board: taps on pieces, palette clicks, the clear button and the forced win, and the
// rule checks that follow them.
//
// The move state is the chosen height (_selectedLevel, -1 for none), the lock (_IsSlotLock: a tap
// selected a slot that waits for a palette click) and which slot, if any, is selected. Every
// accepted tap sets or clears the selection of every slot, so at most one is ever selected.
#include "game/board/game_director.h"

#include "engine/physics/collider.h"
#include "game/board/building.h"
#include "game/board/place_mgr.h"
#include "puzzle/board_rules.h"

#include <algorithm>

namespace skyline {

void GameDirector::OnBuildingClick(const engine::RaycastHit& hit) {
    // The foundation and the clue signs are hit too; they are no piece.
    const engine::GameObject* tapped = hit.GetGameObject();
    if (_solved || !tapped || !tapped->CompareTag(Building::Tag)) {
        return;
    }
    const BoardState before = State();
    // Every slot takes the tap: the one whose piece was hit is selected, the others let go.
    Slot* tappedSlot = nullptr;
    _slots.ForEachSlot([&](Slot& slot) {
        if (slot.TryLockSlot(hit)) {
            tappedSlot = &slot;
        }
    });
    const bool placed = tappedSlot && OnSlotTapped(*tappedSlot);
    // Kept before the check, so the solving move is in the history like any other.
    AfterMove(before);
    if (placed && CheckResult()) {
        BeginVictory();
    }
}

bool GameDirector::OnSlotTapped(Slot& slot) {
    const bool placing = _selectedLevel >= 0;
    if (placing) {
        if (FindBuildingCell(_selectedLevel).Level >= 1) {
            PlayShortSound(AudioMgr::SoundIndex::Drag);
        }
        PlaceLevel(slot, _selectedLevel);
        _selectedLevel = -1;
    } else if (slot.Building && slot.Building->Warning) {
        slot.TryRefreshSlot(PoolType::Building0, 0, true, nullptr);
        if (const cfg::Stage* stage = PlayingStage()) {
            CheckUniqueOnLine(*stage);
        }
    } else {
        _IsSlotLock = true;
        // In notes mode a tap only selects: a block's height is not picked up to place.
        if (const int level = slot.GetBuildingLevel(); level > 0 && !InNotesMode()) {
            _selectedLevel = level;
        }
    }
    PlaceMgr::Instance()->Refresh(_selectedLevel);
    return placing;
}

void GameDirector::OnPlaceClick(int heightLevel) {
    if (_solved) {
        return;
    }
    if (NotesMode* notes = _notesMode.Get(); notes && notes->IsOn()) {
        const BoardState before = State();
        notes->TakePaletteClick(heightLevel);
        AfterMove(before);
        return;
    }
    if (!_IsSlotLock) {
        _selectedLevel = heightLevel;
        return;
    }
    PlaceIntoSelectedSlot(heightLevel);
}

void GameDirector::PlaceIntoSelectedSlot(int heightLevel) {
    const BoardState before = State();
    _slots.ForEachSlot([&](Slot& slot) { PlaceLevel(slot, heightLevel); }); // only the selected one takes it
    if (PointDragRotateObject* drager = _drager.Get()) {
        drager->SetEnabled(true);
    }
    _IsSlotLock = false;
    _selectedLevel = -1;
    PlaceMgr::Instance()->Refresh(-1);
    if (heightLevel > 0) {
        PlayShortSound(AudioMgr::SoundIndex::Drag);
    }
    AfterMove(before);
    if (CheckResult()) {
        BeginVictory();
    }
}

void GameDirector::DropChosenHeight() {
    _selectedLevel = -1;
    PlaceMgr::Instance()->Refresh(-1);
}

bool GameDirector::InNotesMode() const {
    const NotesMode* notes = _notesMode.Get();
    return notes && notes->IsOn();
}

void GameDirector::OnClearBtnClick() {
    if (_solved) {
        return;
    }
    const BoardState before = State();
    ForceEverySlot(PoolType::Building0, 0);
    AfterMove(before);
}

void GameDirector::ForceWin() {
    if (_solved) {
        return; // a victory is under way already
    }
    ForceEverySlot(PoolType::Building3, 3);
    _forced = true;
    RefreshSigns();
    BeginVictory();
}

void GameDirector::EmptySlot(int row, int column) {
    Slot* target = _slots.At(row, column);
    const Building* piece = target ? target->Building.Get() : nullptr;
    if (_solved || !piece || target->GetBuildingLevel() == 0) {
        return;
    }
    engine::RaycastHit hit;
    hit.collider = piece->GetComponent<engine::Collider>();
    _slots.ForEachSlot([&hit](Slot& slot) { slot.TryLockSlot(hit); });
    _IsSlotLock = true;
    PlaceIntoSelectedSlot(0); // not through the palette's click, which notes mode would take
}

BuildingCell GameDirector::FindBuildingCell(int level) const {
    const auto found = std::find_if(_buildingTemplates.begin(), _buildingTemplates.end(),
                                    [level](const BuildingCell& entry) { return entry.Level == level; });
    return found == _buildingTemplates.end() ? BuildingCell{} : *found;
}

// Unforced, which lets a caller offer the height to all slots. The entry's own level is passed on,
// so a height without an entry places the empty piece.
void GameDirector::PlaceLevel(Slot& slot, int level) {
    const BuildingCell entry = FindBuildingCell(level);
    slot.TryRefreshSlot(entry.Type, entry.Level, false, MaterialFor(entry));
}

std::shared_ptr<engine::Material> GameDirector::MaterialFor(const BuildingCell& entry) const {
    // Heights start at 1 and the list at 0: height 3 reads index 2, and with four materials height
    // 5 gets none.
    if (entry.Level >= 1 && entry.Level <= static_cast<int>(_prebuildingMaterials.size())) {
        return _prebuildingMaterials[static_cast<std::size_t>(entry.Level - 1)];
    }
    return nullptr;
}

void GameDirector::ForceEverySlot(PoolType type, int level) {
    _slots.ForEachSlot([&](Slot& slot) { slot.TryRefreshSlot(type, level, true, nullptr); });
}

void GameDirector::StartRecovery() {
    if (PointDragRotateObject* drager = _drager.Get()) {
        drager->Recovery();
    }
}

void GameDirector::PlayShortSound(AudioMgr::SoundIndex sound) {
    if (AudioMgr* audio = AudioMgr::Intance.Get()) {
        audio->Play(sound, AudioMgr::SoundType::ShortAudio);
    }
}

void GameDirector::VibrateForPlayer() {
    if (AudioMgr* audio = AudioMgr::Intance.Get()) {
        audio->VibrateWhenOn();
    }
}

bool GameDirector::CheckUniqueOnLine(const cfg::Stage& stage) {
    return puzzle::CheckUniqueOnLine(_slots, stage);
}

bool GameDirector::CheckCurrentOnLine(const cfg::Stage& stage) const {
    return puzzle::CheckCurrentOnLine(_slots, stage);
}

bool GameDirector::CheckResult() {
    const cfg::Stage* stage = PlayingStage();
    return stage && CheckUniqueOnLine(*stage) && CheckCurrentOnLine(*stage) &&
           puzzle::CheckClues(_slots, *stage);
}

} // namespace skyline

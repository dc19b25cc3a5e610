#include "game/ui/guide.h"

#include "game/data/game_data_manager.h"
#include "game/flow/game_mgr.h"

namespace skyline {
namespace {

void SetShown(const engine::Ref<engine::GameObject>& pointer, bool shown) {
    // A pointer that is not set is passed over, so the steps still advance without their hint.
    if (engine::GameObject* object = pointer.Get()) {
        object->SetActive(shown);
    }
}

} // namespace

void Guide::Fields(engine::FieldVisitor& visit) {
    visit("_placeBtnGuider", _placeBtnGuider);
    visit("_slotGuider", _slotGuider);
    visit("_freeViewGuider", _freeViewGuider);
    visit("_step", _step);
}

void Guide::Start() {
    if (!GameDataManager::isFirst()) {
        return;
    }
    _step = 1;
    SetShown(_placeBtnGuider, true);
    GameMgr* game = GameMgr::Instance();
    // Handles, not `this`: the events live as long as the scene's game manager, which may outlast us.
    engine::Ref<Guide> self(this);
    _placeListener = game->OnPlaceClickEvent.Add([self](int level) {
        if (Guide* guide = self.Get()) {
            guide->OnPlaceBtnClick(level);
        }
    });
    _objectListener = game->OnObjectClickEvent.Add([self](const engine::RaycastHit& hit) {
        if (Guide* guide = self.Get()) {
            guide->OnObjectClick(hit);
        }
    });
    _viewListener = game->OnViewChanged.Add([self] {
        if (Guide* guide = self.Get()) {
            guide->OnViewChanged();
        }
    });
    game->OnBoardSolved.Add([self] {
        if (Guide* guide = self.Get()) {
            guide->OnBoardSolved();
        }
    });
}

void Guide::OnBoardSolved() {
    // A bubble asking for a move or a turn has no place over a board on its way to the city; the
    // steps still count when they come, and the guide ends as usual, unseen.
    _boardSolved = true;
    for (const engine::Ref<engine::GameObject>* pointer :
         {&_placeBtnGuider, &_slotGuider, &_freeViewGuider}) {
        SetShown(*pointer, false);
    }
}

void Guide::Show(const engine::Ref<engine::GameObject>& pointer) const {
    if (!_boardSolved) {
        SetShown(pointer, true);
    }
}

void Guide::OnPlaceBtnClick(int level) {
    if (level != 3) {
        return;
    }
    _step = 2;
    SetShown(_placeBtnGuider, false);
    Show(_slotGuider);
    GameMgr::Instance()->OnPlaceClickEvent.Remove(_placeListener);
}

void Guide::OnObjectClick(const engine::RaycastHit&) {
    if (_step != 2) {
        return; // any object counts, so the hit itself is not looked at
    }
    _step = 3;
    SetShown(_slotGuider, false);
    Show(_freeViewGuider);
    GameMgr::Instance()->OnObjectClickEvent.Remove(_objectListener);
}

void Guide::OnViewChanged() {
    // View changes during the first two steps are ignored for the same reason.
    if (_step != 3) {
        return;
    }
    SetShown(_freeViewGuider, false);
    GameMgr::Instance()->OnViewChanged.Remove(_viewListener);
    _finished = true;
    // Cleared only after the last step, so a guide left halfway does not mark the player as
    // experienced.
    GameDataManager::isFirst(false);
}

} // namespace skyline

// Board construction of the play scene: slots, foundation and camera, clue signs.
#include "game/board/game_director.h"

#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "game/board/board_layout.h"
#include "game/board/info_board.h"
#include "game/data/game_data_manager.h"
#include "puzzle/board_lines.h"
#include "puzzle/board_size.h"

#include <string>

namespace skyline {

// Builds the board under _slotRoot: a square of slots, then the foundation with its camera field
// of view, then the clue signs. CreateSlots has to run before CreatInfoBoard, because each sign is
// parented to a slot looked up in _slots. The signs are also recorded in _signs, which lighting
// and hints read later.
int GameDirector::CreateSlots(const cfg::Stage& stage) {
    const int n = puzzle::BoardSize(stage);
    // The grid takes its size before the templates are checked, so after a failed build it still
    // reports n while its cells hold no slot.
    _slots = SlotGrid(n);
    if (n <= 0) {
        return n;
    }
    engine::Transform* root = _slotRoot.Get();
    const engine::GameObject* slotObject = _soltTemplate.Get();
    const skyline::Slot* slotTemplate = slotObject ? slotObject->GetComponent<skyline::Slot>() : nullptr;
    if (!root || !slotTemplate) {
        engine::LogError("BOARD: no board root, or no slot template with a Slot on its root; the board "
                         "stays empty");
        return n;
    }
    for (int row = 0; row < n; ++row) {
        for (int column = 0; column < n; ++column) {
            skyline::Slot* slot = engine::Instantiate(*slotTemplate, root);
            // Rows run along local x and columns along local z, both spaced by _slotWidth.
            slot->GetTransform()->SetLocalPosition({CalculateLayoutOffset(row, n, _slotWidth), 0.0f,
                                                    CalculateLayoutOffset(column, n, _slotWidth)});
            _slots.Set(row, column, slot);
            // The forced flag is needed here: an unforced refresh is taken only by a selected
            // slot, and none is selected yet.
            slot->TryRefreshSlot(PoolType::Building0, 0, true, nullptr);
        }
    }
    return n;
}

// The foundation decides whether a setting counts as found: without one the method returns before
// it touches the camera.
void GameDirector::AutoFixLayout(int length) {
    const LayoutSettingData setting = GameDataManager::Instance()->GetLayoutSettingByLength(length);
    const engine::GameObject* foundation = setting.FoundationTemplate.Get();
    if (!foundation) {
        engine::LogWarning("BOARD: no layout setting for boards of size " + std::to_string(length) +
                           "; no foundation, and the camera keeps its field of view");
        return;
    }
    engine::Instantiate(*foundation, _slotRoot.Get());
    if (engine::Camera* camera = _camera.Get()) {
        camera->SetFieldOfView(setting.CameraFieldView);
    }
}

void GameDirector::CreatInfoBoard(const cfg::Stage& stage) {
    const int n = puzzle::BoardSize(stage);
    const engine::GameObject* signObject = _infoBoardTemplate.Get();
    const InfoBoard* signTemplate = signObject ? signObject->GetComponent<InfoBoard>() : nullptr;
    for (const cfg::DrectionTip& tip : stage.DrectionTips()) {
        if (!puzzle::IsBoardSide(tip.Direction())) {
            continue;
        }
        const auto& amount = tip.Amount();
        if (static_cast<int>(amount.size()) > n) {
            engine::LogWarning("BOARD: the " + cfg::ToString(tip.Direction()) + " clue list has " +
                               std::to_string(amount.size()) + " entries for a board of size " +
                               std::to_string(n) + "; those beyond the board get no sign");
        }
        for (int k = 0; k < static_cast<int>(amount.size()) && k < n; ++k) {
            const int clue = amount[static_cast<std::size_t>(k)];
            if (clue == 0) {
                continue;
            }
            // The optional is dereferenced unchecked, relying on the side check above and on k
            // staying within 0..n-1. Step 0 is the cell nearest the sign.
            const puzzle::CellIndex first = *puzzle::LineCell(tip.Direction(), k, 0, n);
            skyline::Slot* slot = _slots.At(first.Row, first.Column);
            if (!slot) {
                continue; // the board was not built; its error is logged already
            }
            // Reported at the first sign due, so a stage without clues never logs it.
            if (!signTemplate) {
                engine::LogError("BOARD: no clue sign template with an InfoBoard on its root; the board "
                                 "has no signs");
                return;
            }
            InfoBoard* sign = engine::Instantiate(*signTemplate, slot->GetTransform());
            sign->Init(tip.Direction(), clue);
            // k counts lines from this sign's own side. BoardLineOf turns side and k into the
            // grader's numbering, where columns follow the rows.
            _signs.push_back({sign, tip.Direction(), k, clue});
        }
    }
}

} // namespace skyline

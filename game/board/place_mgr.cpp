/*
 * Builds the height palette once, in Start, from the playing stage's configuration, and afterwards
 * reaches the buttons through _wrappers. A missing stage, an empty condition list or a template
 * without its wrapper ends Start early, with an error logged and neither buttons nor listeners
 * added. A click comes back to Refresh with the button's height, which moves the highlight. The
 * game manager's events then disable the buttons at the solving move and hide the palette when the
 * city is complete.
 */
#include "game/board/place_mgr.h"

#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/services/resources.h"
#include "game/data/game_data_manager.h"
#include "game/flow/game_mgr.h"
#include "puzzle/board_size.h"

#include <string>

namespace skyline {
namespace {

constexpr std::string_view SpriteFolder = "Images/PreBuildings/";

} // namespace

void PlaceMgr::Fields(engine::FieldVisitor& visit) {
    visit("_buildingWrapper", _buildingWrapper);
    visit("_wrapperRoot", _wrapperRoot);
    visit("_wrappers", _wrappers);
}

void PlaceMgr::Refresh(int level) {
    for (const engine::Ref<PlaceBuildingWrapper>& entry : _wrappers) {
        // Each live button is told the level, so the newly chosen one lights up and the previous
        // one goes out in the same pass.
        if (PlaceBuildingWrapper* wrapper = entry.Get()) {
            wrapper->RefreshState(level);
        }
    }
}

void PlaceMgr::SetInteractable(bool interactable) {
    for (const engine::Ref<PlaceBuildingWrapper>& entry : _wrappers) {
        const PlaceBuildingWrapper* wrapper = entry.Get();
        if (engine::Button* button = wrapper ? wrapper->_button.Get() : nullptr) {
            button->SetInteractable(interactable);
        }
    }
}

void PlaceMgr::Start() {
    GameDataManager* data = GameDataManager::Instance();
    const int stageIndex = data->StageIndex();
    const cfg::Stage* stage = data->PlayingStageConfig();
    if (!stage) {
        engine::LogError("BOARD: no stage table is loaded; the palette has no buttons");
        return;
    }
    if (stage->DrectionTips().empty()) {
        engine::LogError("关卡" + std::to_string(stageIndex) + "的条件配置为空");
        return;
    }
    const int size = puzzle::BoardSize(*stage);

    const std::string folder = std::string(SpriteFolder) + stage->Theme();
    sprites = engine::Resources::LoadAllShared<engine::Sprite>(folder);
    // Height 0 has a picture too, so a board of size 4 wants five. With only three, the buttons
    // for 3 and 4 get a null sprite in the loop below and still work.
    if (static_cast<int>(sprites.size()) < size + 1) {
        engine::LogWarning("BOARD: " + folder + " holds " + std::to_string(sprites.size()) +
                           " pictures for heights 0.." + std::to_string(size) +
                           "; the buttons beyond them show no picture");
    }

    const engine::GameObject* original = _buildingWrapper.Get();
    const PlaceBuildingWrapper* templateWrapper =
        original ? original->GetComponent<PlaceBuildingWrapper>() : nullptr;
    if (!templateWrapper) {
        engine::LogError("BOARD: the palette button template carries no PlaceBuildingWrapper");
        return;
    }
    // The click callbacks and the event listener hold a handle, so a call that comes after the
    // palette has gone does nothing.
    engine::Ref<PlaceMgr> self(this);
    for (int h = 0; h <= size; ++h) {
        PlaceBuildingWrapper* wrapper = engine::Instantiate(*templateWrapper, _wrapperRoot.Get());
        std::shared_ptr<engine::Sprite> sprite = h < static_cast<int>(sprites.size()) ? sprites[h] : nullptr;
        wrapper->Init(h, std::move(sprite), [self](int level) {
            if (PlaceMgr* palette = self.Get()) {
                palette->Refresh(level);
            }
        });
        // Appended in rising h, which is what gives Wrappers() its height order.
        _wrappers.emplace_back(wrapper);
    }

    // The board takes no height from the solving move on; the buttons say so.
    GameMgr::Instance()->OnBoardSolved.Add([self] {
        if (PlaceMgr* palette = self.Get()) {
            palette->SetInteractable(false);
        }
    });
    // This listener holds the root's own handle: hiding needs only that object, not the PlaceMgr,
    // and is skipped once the root is gone.
    engine::Ref<engine::Transform> root = _wrapperRoot;
    GameMgr::Instance()->OnCreateCityComplete.Add([root] {
        if (engine::Transform* palette = root.Get()) {
            palette->GetGameObject()->SetActive(false);
        }
    });
}

} // namespace skyline

#include "game/lobby/stage_preview_item.h"

#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "game/board/board_layout.h"
#include "game/data/game_data_manager.h"
#include "puzzle/board_size.h"

#include <algorithm>
#include <string>

namespace skyline {
namespace {

constexpr int kFramedBoard = 5;

} // namespace

void StagePreviewItem::Init(const Assets& assets, int stageIndex) {
    GameDataManager* data = GameDataManager::Instance();
    const cfg::Stage* stage = data->GetStageConfig(stageIndex);
    const int n = stage ? puzzle::BoardSize(*stage) : 0;
    if (engine::GameObject* lock = _lockObj.Get()) {
        lock->SetActive(!assets);
    }
    if (assets) {
        InitCity(*assets, n, "stage " + std::to_string(stageIndex));
    }
}

void StagePreviewItem::InitCity(const std::vector<const engine::GameObject*>& buildings, int n,
                                const std::string& what) {
    GameDataManager* data = GameDataManager::Instance();
    if (engine::GameObject* lock = _lockObj.Get()) {
        lock->SetActive(false);
    }
    if (n <= 0) {
        engine::LogWarning("LOBBY: " + what + " has no board size; its preview stays empty");
        return;
    }
    // The lobby's camera frames a 5 x 5 miniature; a larger one is drawn smaller to fit as well.
    const float fit = std::min(1.0f, static_cast<float>(kFramedBoard) / static_cast<float>(n));
    GetTransform()->SetLocalScale(glm::vec3(fit));
    const LayoutSettingData layout = data->GetLayoutSettingByLength(n);
    if (const engine::GameObject* foundation = layout.FoundationTemplate.Get()) {
        engine::Instantiate(*foundation, GetTransform());
    } else {
        engine::LogWarning("LOBBY: no layout setting for boards of size " + std::to_string(n) +
                           "; the preview of " + what + " has no foundation");
    }
    engine::Transform* root = _buildingRoot.Get();
    if (!root) {
        engine::LogError("LOBBY: no building root; the preview of " + what + " shows no buildings");
        return;
    }
    // A city that does not fit its board has been reported by the lobby, which read it.
    const int cells = std::min(static_cast<int>(buildings.size()), n * n);
    for (int i = 0; i < cells; ++i) {
        const engine::GameObject* building = buildings[static_cast<std::size_t>(i)];
        if (!building) {
            continue;
        }
        engine::GameObject* copy = engine::Instantiate(*building, root);
        // The board's own centring, so the miniature stands like the board it was built on.
        copy->GetTransform()->SetLocalPosition(
            {CalculateLayoutOffset(i / n, n, _interval), 0.0f, CalculateLayoutOffset(i % n, n, _interval)});
    }
}

void StagePreviewItem::Fields(engine::FieldVisitor& visit) {
    visit("_buildingRoot", _buildingRoot);
    visit("_interval", _interval);
    visit("_lockObj", _lockObj);
}

} // namespace skyline

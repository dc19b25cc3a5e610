/*
 * Records the children of the tree root at Awake and, each time the game manager reports the city
 * complete, instantiates random templates under some of them. Planting draws from a copy of the
 * marker list, so every recorded marker is available again at the next completion.
 */
#include "game/scenery/tree_manager.h"

#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/flow/game_mgr.h"

#include <algorithm>
#include <string>

namespace skyline {

void TreeManager::Fields(engine::FieldVisitor& visit) {
    visit("_treeTemplates", _treeTemplates);
    visit("_treeRoot", _treeRoot);
    visit("_transforms", _transforms);
}

void TreeManager::Awake() {
    // Without this, entries already in the list would repeat and a marker could get two trees.
    _transforms.clear();
    if (const engine::Transform* root = _treeRoot.Get()) {
        for (engine::Transform* marker : root->Children()) {
            _transforms.emplace_back(marker);
        }
    }
    engine::Ref<TreeManager> self(this);
    GameMgr::Instance()->OnCreateCityComplete.Add([self] {
        if (TreeManager* manager = self.Get()) {
            manager->CreateTrees();
        }
    });
}

int TreeManager::TreeCount() const {
    // A handle whose tree is gone tests false, so it is not counted even before CreateTrees drops
    // it.
    return static_cast<int>(
        std::count_if(_trees.begin(), _trees.end(), [](const auto& tree) { return bool(tree); }));
}

void TreeManager::CreateTrees() {
    if (!_treeRoot) {
        engine::LogWarning("SCENERY: _treeRoot is not set; no trees are planted");
        return;
    }
    const int markers = static_cast<int>(_transforms.size());
    if (markers == 0) {
        return;
    }
    if (_treeTemplates.empty()) {
        engine::LogWarning("SCENERY: _treeTemplates is empty; no trees are planted");
        return;
    }
    std::erase_if(_trees, [](const auto& tree) { return !tree; });
    // The upper bound is exclusive, as the index draws below also need: 10 markers give Range(3,
    // 6), so 3 to 5 trees. The count stays below the number of markers, so the candidates cannot
    // run out.
    const int count = engine::Random::Range(markers / 3, 2 * markers / 3);
    std::vector<engine::Ref<engine::Transform>> candidates = _transforms;
    for (int i = 0; i < count; ++i) {
        const auto m =
            static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())));
        const auto t =
            static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(_treeTemplates.size())));
        engine::Transform* marker = candidates[m].Get();
        const engine::GameObject* kind = _treeTemplates[t].Get();
        if (marker && kind) {
            _trees.emplace_back(engine::Instantiate(*kind, marker));
        } else {
            engine::LogWarning(
                marker ? "SCENERY: tree template " + std::to_string(t) + " is missing; a tree is left out"
                       : std::string("SCENERY: a marker has gone since the start; a tree is left out"));
        }
        // Taken out even when nothing was planted: a failed pick uses up one of the count and is
        // not retried.
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(m));
    }
}

} // namespace skyline

/*
 * Holds one cell's piece and selection flag, trading pieces with the shared pools so that the slot
 * keeps its old piece until a usable new one is in hand.
 */
#include "game/board/slot.h"

#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "game/flow/game_mgr.h"

namespace skyline {

bool Slot::TryLockSlot(const engine::RaycastHit& hit) {
    skyline::Building* building = Building.Get();
    if (!building) {
        return false;
    }
    const engine::Collider* collider = hit.GetCollider();
    // A tap that hit nothing has no collider and deselects, just as a hit on another cell's piece
    // does.
    _selected = collider && collider->GetGameObject() == building->GetGameObject();
    building->ChangeMaterial(_selected);
    return _selected;
}

void Slot::TryRefreshSlot(PoolType type, int level, bool force, std::shared_ptr<engine::Material> material) {
    if (force) {
        // Cleared before the pool is asked, so the selection is gone even if no piece comes back.
        _selected = false;
    } else if (!_selected) {
        return;
    }
    // The new piece is taken before the old one is handed back, so a failure leaves the cell
    // filled and the pool cannot return the very piece being replaced.
    engine::GameObject* piece = GameMgr::objectPoolMgr.Get(type, GetTransform());
    if (!piece) {
        return;
    }
    auto* fresh = piece->GetComponent<skyline::Building>();
    if (!fresh) {
        engine::LogError("BOARD: the piece '" + piece->Name() + "' of pool " + ToString(type) +
                         " has no Building; the old piece stays");
        // Goes back to the pool it was just taken from, as there is no Building to read a type
        // from.
        GameMgr::objectPoolMgr.Store(type, piece);
        return;
    }
    if (skyline::Building* old = Building.Get()) {
        // The selection look is taken off before pooling, or the piece could turn up in another
        // cell still marked.
        old->ChangeMaterial(false);
        GameMgr::objectPoolMgr.Store(old->PoolType, old->GetGameObject());
    }
    Building = fresh;
    fresh->Init(type, level, std::move(material));
}

int Slot::GetBuildingLevel() const {
    const skyline::Building* building = Building.Get();
    return building ? building->HeightLevel : 0;
}

void Slot::Build(const engine::GameObject& template_) {
    engine::Instantiate(template_, GetTransform());
    // The plain piece is only deactivated, not pooled, because GetBuildingLevel still reads its
    // height.
    if (skyline::Building* building = Building.Get()) {
        building->GetGameObject()->SetActive(false);
    }
}

void Slot::Fields(engine::FieldVisitor& visit) {
    visit("Building", Building);
    visit("_selected", _selected);
}

} // namespace skyline

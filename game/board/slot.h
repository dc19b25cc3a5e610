// One cell of the board. Once the board is built it always holds one piece, the empty piece or a
// block, swapped through the shared pools instead of being made and destroyed per move, and it
// remembers whether the player has selected it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/physics/raycast_hit.h"
#include "engine/render/material.h"
#include "game/board/building.h"
#include "game/flow/pool_type.h"

#include <memory>

namespace skyline {

class Slot : public engine::Component {
public:
    // Absent only before the slot's first refresh.
    engine::Ref<skyline::Building> Building;

    // Selects this slot when the tap hit its own piece and deselects it otherwise, showing or hiding
    // the arrow to match; returns whether it is selected. A slot without a piece keeps its state and
    // returns false.
    bool TryLockSlot(const engine::RaycastHit& hit);
    // Puts a fresh piece of that pool and height into the slot and hands the old one back to its own
    // pool. Forced, it also clears the selection; not forced, it acts only on a selected slot. When
    // the pool gives nothing the old piece stays.
    void TryRefreshSlot(PoolType type, int level, bool force, std::shared_ptr<engine::Material> material);
    // 0 for a slot without a piece.
    [[nodiscard]] int GetBuildingLevel() const;
    // Raises a copy of the city building in the slot, at the template's own local placement, and
    // hides the plain piece, which stays the slot's Building so its height still reads.
    void Build(const engine::GameObject& template_);

    [[nodiscard]] bool Selected() const { return _selected; }

    void Fields(engine::FieldVisitor& visit) override;

private:
    bool _selected = false;
};

} // namespace skyline

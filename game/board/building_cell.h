// One height's entry in the director's list: the pool its pieces come from and the template that
// pool is made of. A lookup that finds no entry reads as the all-zero record, which places the
// empty piece.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "game/flow/pool_type.h"

namespace skyline {

struct BuildingCell {
    PoolType Type = PoolType::Building0;
    engine::Ref<engine::GameObject> Template;
    int Level = 0;
};

} // namespace skyline

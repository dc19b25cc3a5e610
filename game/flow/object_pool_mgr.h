// One pool of building pieces per PoolType. The game shares one manager (GameMgr::objectPoolMgr)
// that outlives scenes, so the play scene clears it and creates its pools afresh at every start:
// the pools of an earlier scene point at holders and pieces that went with that scene.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/flow/object_pool.h"
#include "game/flow/pool_type.h"

#include <map>

namespace skyline {

class ObjectPoolMgr {
public:
    // The first template given for a type wins; a later call for that type is ignored. Each new pool
    // gets an inactive top-level holder in the active scene, named "<member>_recycle".
    void CreatePool(PoolType poolType, const engine::GameObject* template_);
    // A piece of that pool (ObjectPool::Get), or null with the error line "对象池未初始化: <member>"
    // when no pool of that type exists.
    engine::GameObject* Get(PoolType type, engine::Transform* parent);
    // Hands obj back to the pool of that type. Without such a pool the piece has nowhere to hide: it
    // is destroyed, with the same error line as Get.
    void Store(PoolType type, engine::GameObject* obj);
    // Forgets every pool; destroys nothing, the pieces go with their scene.
    void Clear();
    [[nodiscard]] const std::map<PoolType, ObjectPool>& Pools() const { return _pools; }

private:
    void LogMissingPool(PoolType type) const;

    std::map<PoolType, ObjectPool> _pools;
};

} // namespace skyline

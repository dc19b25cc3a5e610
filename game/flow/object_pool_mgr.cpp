/*
 * Keeps a map from pool type to pool and passes each request on to the matching one. CreatePool
 * has to run for a type before its first Get or Store, since neither creates a missing pool; both
 * log the type instead.
 */
#include "game/flow/object_pool_mgr.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"

#include <string>

namespace skyline {

void ObjectPoolMgr::CreatePool(PoolType poolType, const engine::GameObject* template_) {
    if (_pools.contains(poolType)) {
        return;
    }
    engine::GameObject* holder = engine::CreateGameObject(ToString(poolType) + "_recycle");
    // Inactive before the pool can parent a piece under it, so a stored piece is hidden at once.
    holder->SetActive(false);
    _pools.emplace(poolType, ObjectPool(holder->GetTransform(), template_));
}

engine::GameObject* ObjectPoolMgr::Get(PoolType type, engine::Transform* parent) {
    auto it = _pools.find(type);
    if (it == _pools.end()) {
        LogMissingPool(type);
        return nullptr;
    }
    return it->second.Get(parent);
}

void ObjectPoolMgr::Store(PoolType type, engine::GameObject* obj) {
    auto it = _pools.find(type);
    if (it == _pools.end()) {
        LogMissingPool(type);
        engine::Destroy(obj);
        return;
    }
    it->second.Store(obj);
}

void ObjectPoolMgr::Clear() { _pools = {}; }

void ObjectPoolMgr::LogMissingPool(PoolType type) const {
    engine::LogError("对象池未初始化: " + ToString(type));
}

} // namespace skyline

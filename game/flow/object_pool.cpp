#include "game/flow/object_pool.h"

#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace skyline {

ObjectPool::ObjectPool(engine::Transform* recycle, const engine::GameObject* template_)
    : _recycle(recycle), _template(template_) {}

engine::GameObject* ObjectPool::Get(engine::Transform* parent) {
    engine::GameObject* obj = nullptr;
    while (!obj) {
        if (!_pool.empty()) {
            obj = _pool.front().Get(); // null when destroyed while stored: skipped
            _pool.pop_front();
            continue;
        }
        const engine::GameObject* template_ = _template.Get();
        if (!template_) {
            // Copying nothing would leave the loop without an end.
            engine::LogError("FLOW: the template of this pool is gone; no piece handed out");
            return nullptr;
        }
        obj = engine::Instantiate(*template_); // top level; placed at the origin below
    }
    engine::Transform* transform = obj->GetTransform();
    if (parent) {
        // Local placement kept: a piece keeps its template's local scale under whichever slot takes it.
        transform->SetParent(parent, false);
    }
    transform->SetLocalPosition({0.0f, 0.0f, 0.0f});
    transform->SetLocalRotation({1.0f, 0.0f, 0.0f, 0.0f});
    return obj;
}

void ObjectPool::Store(engine::GameObject* obj) {
    if (!obj) {
        return;
    }
    obj->GetTransform()->SetParent(_recycle.Get(), false);
    _pool.emplace_back(obj);
}

void ObjectPool::Clear() {
    for (const auto& stored : _pool) {
        engine::Destroy(stored.Get());
    }
    _pool.clear();
}

} // namespace skyline

// Object Pool: the pieces of one template, reused first in, first out. A stored piece is hidden by
// parenting it under an inactive holder, so storing or taking it never touches its own active flag
// and a move costs a re-parenting instead of a copy and a destroy.
//
// Ownership: a stored piece belongs to the pool until Get hands it out, then to its taker until it
// is stored again. The holder and every piece belong to the scene they were made in; the pool only
// keeps handles, so a piece destroyed meanwhile is skipped, never dangling.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

#include <deque>

namespace skyline {

class ObjectPool {
public:
    ObjectPool(engine::Transform* recycle, const engine::GameObject* template_);

    // The piece stored longest ago, or a new copy of the template when none is left; under parent
    // when one is given (else where it was: under the holder, or at the top level for a new copy),
    // at local position zero with no local rotation. Null, with an error line, when the pool is
    // empty and its template is gone.
    engine::GameObject* Get(engine::Transform* parent);
    // Hides obj under the holder and queues it for reuse.
    void Store(engine::GameObject* obj);
    // Destroys every stored piece, oldest first.
    void Clear();
    // Pieces waiting for reuse, destroyed ones included until Get skips them.
    [[nodiscard]] int StoredCount() const { return static_cast<int>(_pool.size()); }

private:
    std::deque<engine::Ref<engine::GameObject>> _pool; // oldest first
    engine::Ref<engine::Transform> _recycle;
    engine::Ref<engine::GameObject> _template;
};

} // namespace skyline

// RaycastHit: what a ray cast found. It holds its collider by handle, so a hit kept after the
// collider was destroyed reads as having no collider (and no object) instead of dangling.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"

#include <glm/glm.hpp>

namespace engine {

struct RaycastHit {
    Ref<Collider> collider;
    glm::vec3 point{0.0f};  // world space
    glm::vec3 normal{0.0f}; // of the surface hit, world space, unit length
    float distance = 0.0f;  // from the ray's origin, world units

    [[nodiscard]] Collider* GetCollider() const { return collider.Get(); }
    [[nodiscard]] GameObject* GetGameObject() const {
        Collider* c = collider.Get();
        return c ? c->GetGameObject() : nullptr;
    }
    [[nodiscard]] Transform* GetTransform() const {
        GameObject* go = GetGameObject();
        return go ? go->GetTransform() : nullptr;
    }
};

} // namespace engine

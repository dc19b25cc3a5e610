// Collider: a shape that ray casts can hit, on its object's placement. A collider takes part while
// it is enabled on an active object; the object's tag is the tag of a hit on it.
#pragma once

#include "engine/core/component.h"

#include <glm/glm.hpp>

#include <optional>

namespace engine {

class PhysicsWorld;

// A ray in a shape's own (local) space: origin + direction * t, where t is the world distance, so
// the direction is not unit length under a scale. inverseDirection holds 1 / direction per axis
// (infinite on an axis the ray does not move along), worked out once for the levels that share it.
struct LocalRay {
    glm::vec3 origin;
    glm::vec3 direction;
    glm::vec3 inverseDirection;
};

// Where a ray meets a shape, in the shape's own (local) space.
struct LocalHit {
    float distance; // the ray's parameter: world distance when the ray's world direction is unit length
    glm::vec3 normal;
};

class Collider : public Component {
public:
    Collider() = default;
    // A copy (Instantiate) joins the ray casts on its own once it is enabled.
    Collider(const Collider& other) : Component(other) {}
    ~Collider() override;

    // The first hit for t in [0, maxDistance]. A ray that starts inside the shape does not hit it.
    [[nodiscard]] virtual std::optional<LocalHit> RaycastLocal(const LocalRay& ray,
                                                               float maxDistance) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    void LeaveWorld();

    int _worldIndex = -1; // place in the physics world's list while enabled
};

} // namespace engine

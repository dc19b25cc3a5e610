// Physics queries and settings game code calls: the ray cast, gravity and the fixed step.
#pragma once

#include "engine/physics/ray.h"
#include "engine/physics/raycast_hit.h"

#include <glm/glm.hpp>

#include <limits>
#include <optional>

namespace engine {

class Physics {
public:
    Physics() = delete;

    // Rigid bodies advance in steps of this many seconds of game time, before the frame's Updates.
    static constexpr float kFixedDeltaTime = 1.0f / 50.0f;

    // The nearest hit of the ray on any collider enabled on an active object, within maxDistance
    // (unlimited by default), where the colliders stand now. Equal distances go to the collider made
    // first. A ray with no direction hits nothing, with one warning line.
    [[nodiscard]] static std::optional<RaycastHit>
    Raycast(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity());

    [[nodiscard]] static glm::vec3 Gravity();
    static void SetGravity(glm::vec3 gravity);
};

} // namespace engine

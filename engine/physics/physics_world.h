// The physics of one runtime: the colliders that ray casts test and the rigid bodies that the
// fixed step moves. Made on first use in a runtime and ended with it (RuntimeState).
//
// Colliders and bodies join while enabled on an active object and leave when disabled; each knows
// its index, so joining and leaving are O(1) (the last entry moves into the gap, so the lists are
// in no particular order).
#pragma once

#include "engine/physics/collider.h"

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

class Rigidbody;
class Runtime;
class Transform;
struct Ray;
struct RaycastHit;

class PhysicsWorld {
public:
    explicit PhysicsWorld(Runtime& runtime);
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The current runtime's world, made when needed; TryCurrent gives null when none was made.
    [[nodiscard]] static PhysicsWorld& Current();
    [[nodiscard]] static PhysicsWorld* TryCurrent();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);

    [[nodiscard]] std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance);

    [[nodiscard]] glm::vec3 Gravity() const { return _gravity; }
    void SetGravity(glm::vec3 gravity) { _gravity = gravity; }

private:
    // The ray in one transform's local space, cached for the ray cast under way (`query`).
    struct CachedRay {
        const Transform* transform = nullptr;
        uint32_t query = 0;
        bool usable = false; // false below a zero scale, where nothing can be hit
        LocalRay ray{};
    };
    static constexpr std::size_t kRayCacheSize = 256;

    [[nodiscard]] const CachedRay& RayIn(const Transform& transform);
    void FixedSteps(float deltaTime);

    Runtime& _runtime;
    std::vector<Collider*> _colliders;
    std::vector<Rigidbody*> _bodies;
    glm::vec3 _gravity{0.0f, -9.81f, 0.0f};
    double _pendingTime = 0.0; // game time not yet simulated, less than one step after a frame
    // The ray cast under way: its world ray and the local rays worked out for it so far.
    uint32_t _query = 0;
    LocalRay _worldRay{};
    std::array<CachedRay, kRayCacheSize> _rayCache{};
};

} // namespace engine

#include "engine/physics/physics_world.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/ray.h"
#include "engine/physics/raycast_hit.h"
#include "engine/physics/rigidbody.h"
#include "engine/services/runtime_state.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

RuntimeState<PhysicsWorld>& State() {
    static RuntimeState<PhysicsWorld> state;
    return state;
}

// A long frame (a stall, a debugger) simulates at most this much, instead of running so many steps
// that the next frame is long too.
constexpr double kMostSimulatedPerFrame = 1.0 / 3.0;
// Game time is a sum of float deltas: 50 frames of 1/50 s add up to a hair under one second.
constexpr double kTimeSlack = 1e-6;

// Swap-remove: the last entry fills the gap and learns its new index.
template <class T> void Join(std::vector<T*>& list, T& item, int& index) {
    if (index >= 0) {
        return;
    }
    index = static_cast<int>(list.size());
    list.push_back(&item);
}

template <class T, class IndexOf> void Leave(std::vector<T*>& list, T& item, int& index, IndexOf indexOf) {
    if (index < 0 || index >= static_cast<int>(list.size()) || list[index] != &item) {
        index = -1;
        return;
    }
    T* last = list.back();
    list[index] = last;
    indexOf(*last) = index;
    list.pop_back();
    index = -1;
}

// Carries a ray from a transform's parent space into its local space; false below a zero scale.
// Most levels of a scene only move their children (slots on a board, pieces in slots), so the turn
// and the scale are skipped when they change nothing. Below a turn the inverse direction no longer
// follows from the one above; `inverseStale` says so, and the caller works it out once, after the
// last level, instead of at every turned one.
inline bool IntoLocal(const Transform& transform, LocalRay& ray, bool& inverseStale) {
    ray.origin -= transform.LocalPosition();
    const glm::quat turn = transform.LocalRotation();
    if (turn.w != 1.0f) {
        const glm::quat unturn = glm::conjugate(turn);
        ray.origin = unturn * ray.origin;
        ray.direction = unturn * ray.direction;
        inverseStale = true;
    }
    const glm::vec3 scale = transform.LocalScale();
    if (scale != glm::vec3(1.0f)) {
        if (scale.x == 0.0f || scale.y == 0.0f || scale.z == 0.0f) {
            return false;
        }
        const glm::vec3 shrink = 1.0f / scale;
        ray.origin *= shrink;
        ray.direction *= shrink;
        ray.inverseDirection *= scale;
    }
    return true;
}

inline void RefreshInverse(LocalRay& ray, bool& inverseStale) {
    if (inverseStale) {
        ray.inverseDirection = 1.0f / ray.direction;
        inverseStale = false;
    }
}

} // namespace

PhysicsWorld::PhysicsWorld(Runtime& runtime) : _runtime(runtime) {
    runtime.AddHook(FramePhase::BeforeUpdate, [this] { FixedSteps(_runtime.Clock().deltaTime); });
}

PhysicsWorld& PhysicsWorld::Current() { return State().Get(); }
PhysicsWorld* PhysicsWorld::TryCurrent() { return State().TryGet(); }

void PhysicsWorld::Add(Collider& collider) { Join(_colliders, collider, collider._worldIndex); }
void PhysicsWorld::Remove(Collider& collider) {
    Leave(_colliders, collider, collider._worldIndex, [](Collider& c) -> int& { return c._worldIndex; });
}
void PhysicsWorld::Add(Rigidbody& body) { Join(_bodies, body, body._worldIndex); }
void PhysicsWorld::Remove(Rigidbody& body) {
    Leave(_bodies, body, body._worldIndex, [](Rigidbody& b) -> int& { return b._worldIndex; });
}

const PhysicsWorld::CachedRay& PhysicsWorld::RayIn(const Transform& transform) {
    const auto key = reinterpret_cast<std::uintptr_t>(&transform);
    CachedRay& cached = _rayCache[(key * 0x9E3779B97F4A7C15ull >> 40) % kRayCacheSize];
    if (cached.transform == &transform && cached.query == _query) {
        return cached;
    }
    CachedRay local{&transform, _query, true, _worldRay};
    if (const Transform* parent = transform.Parent()) {
        const CachedRay& above = RayIn(*parent); // copied out before this slot is written
        local.ray = above.ray;
        local.usable = above.usable;
    }
    bool inverseStale = false;
    local.usable = local.usable && IntoLocal(transform, local.ray, inverseStale);
    RefreshInverse(local.ray, inverseStale);
    cached = local;
    return cached;
}

// The ray is carried into each collider's local space level by level, undoing each transform's
// translation, rotation and scale in turn (exact, with no matrix inverse). Above a collider's
// parent the ray is cached per transform for the length of one cast, so colliders that share
// ancestors (the pieces of one board) share that work, and a cast costs about two levels and one box
// test per collider. A cache slot taken by another transform only means that level is worked out
// again.
std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance) {
    const float length = glm::length(ray.direction);
    if (!(length > 0.0f) || !std::isfinite(length) ||
        !std::isfinite(ray.origin.x + ray.origin.y + ray.origin.z)) {
        LogWarning("PHYSICS: ray cast with no usable direction or origin hits nothing");
        return std::nullopt;
    }
    if (!(maxDistance >= 0.0f)) {
        return std::nullopt;
    }
    if (++_query == 0) { // wrapped: stamps of long ago could pass for this cast's
        _rayCache.fill(CachedRay{});
        _query = 1;
    }
    _worldRay.origin = ray.origin;
    _worldRay.direction = ray.direction / length;
    _worldRay.inverseDirection = 1.0f / _worldRay.direction;

    Collider* best = nullptr;
    LocalHit bestHit{maxDistance, glm::vec3(0.0f)};
    for (Collider* collider : _colliders) {
        // The collider's own level and its parent's are worked out here, in registers: both are
        // usually its alone (a piece and its slot), so caching them would only cost stores.
        const Transform& transform = *collider->GetTransform();
        const Transform* parent = transform.Parent();
        LocalRay local = _worldRay;
        if (const Transform* grandparent = parent ? parent->Parent() : nullptr) {
            const CachedRay& above = RayIn(*grandparent);
            if (!above.usable) {
                continue;
            }
            local = above.ray;
        }
        bool inverseStale = false;
        if ((parent && !IntoLocal(*parent, local, inverseStale)) ||
            !IntoLocal(transform, local, inverseStale)) {
            continue;
        }
        RefreshInverse(local, inverseStale);
        std::optional<LocalHit> hit = collider->RaycastLocal(local, bestHit.distance);
        if (hit &&
            (!best || hit->distance < bestHit.distance ||
             (hit->distance == bestHit.distance && collider->GetInstanceID() < best->GetInstanceID()))) {
            best = collider;
            bestHit = *hit;
        }
    }
    if (!best) {
        return std::nullopt;
    }
    // Normals go by the inverse transpose, so they stay upright on stretched boxes.
    const glm::mat3 normalMatrix =
        glm::transpose(glm::inverse(glm::mat3(best->GetTransform()->LocalToWorldMatrix())));
    RaycastHit result;
    result.collider = best;
    result.distance = bestHit.distance;
    result.point = _worldRay.origin + _worldRay.direction * bestHit.distance;
    result.normal = glm::normalize(normalMatrix * bestHit.normal);
    return result;
}

void PhysicsWorld::FixedSteps(float deltaTime) {
    _pendingTime = std::min(_pendingTime + static_cast<double>(deltaTime), kMostSimulatedPerFrame);
    while (_pendingTime + kTimeSlack >= Physics::kFixedDeltaTime) {
        _pendingTime = std::max(0.0, _pendingTime - Physics::kFixedDeltaTime);
        for (Rigidbody* body : _bodies) {
            body->Step(Physics::kFixedDeltaTime, _gravity);
        }
    }
}

} // namespace engine

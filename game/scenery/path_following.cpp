#include "game/scenery/path_following.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

#include <algorithm>
#include <cmath>

namespace skyline {
namespace {

constexpr float SteadyDirection = 0.00001f; // nearer than this the waypoint gives no direction
constexpr float MinLength = 0.01f;          // a car of no length still keeps a little apart

float Square(float x) { return x * x; }

} // namespace

void PathFollowing::Fields(engine::FieldVisitor& visit) {
    visit("path", path);
    visit("speed", speed);
    visit("mass", mass);
    visit("isLooping", isLooping);
    visit("curSpeed", curSpeed);
    visit("curPathIndex", curPathIndex);
    visit("pathLength", pathLength);
    visit("targetPosition", targetPosition);
    visit("curVelocity", curVelocity);
    visit("length", length);
    visit("carAhead", carAhead);
    visit("_inited", _inited);
}

void PathFollowing::Init(Path& route) { Init(route, engine::Random::Range(0, route.Length())); }

void PathFollowing::Init(Path& route, int waypoint) {
    path = &route;
    pathLength = route.Length();
    curPathIndex = waypoint;
    GetTransform()->SetPosition(route.GetPosition(curPathIndex));
    KeepPlace(*GetTransform());
    _inited = true;
    curVelocity = glm::vec3(0.0f);
}

glm::vec3 PathFollowing::Accelerate(glm::vec3 target) const {
    const glm::vec3 toTarget = target - GetTransform()->Position();
    return AccelerateTowards(toTarget, glm::length(toTarget));
}

glm::vec3 PathFollowing::AccelerateTowards(glm::vec3 toTarget, float distance) const {
    // One division for the step instead of one per component, and none by the mass.
    const float step = distance > SteadyDirection ? curSpeed / distance : 0.0f;
    return (toTarget * step - curVelocity) * (1.0f / mass);
}

void PathFollowing::KeepPlace(const engine::Transform& transform) {
    _at = transform.LocalPosition();
    _atParent = transform.Parent();
}

float PathFollowing::Headway::Room() const { return std::sqrt(apartSquared) - closest; }

std::optional<PathFollowing::Headway>
PathFollowing::HeadwayAhead(const engine::Transform& mine, glm::vec3 position, glm::vec3 heading) const {
    const PathFollowing* ahead = carAhead.Get();
    if (!ahead || ahead == this) {
        return std::nullopt;
    }
    // Cars of one manager share a parent: the car ahead is read where its last step left it in
    // that parent's space, taken through the parent as it is now, which spares walking up to the
    // world from a car whose placement is most likely out of the cache.
    const engine::Transform* parent = mine.Parent();
    glm::vec3 offset;
    if (ahead->_atParent == parent) {
        const glm::vec3 local = ahead->_at - mine.LocalPosition();
        offset = parent ? parent->TransformVector(local) : local;
    } else {
        offset = ahead->GetTransform()->Position() - position;
    }
    if (glm::dot(offset, heading) <= 0.0f) {
        return std::nullopt;
    }
    return Headway{glm::dot(offset, offset), 0.5f * (length + ahead->length) + length};
}

void PathFollowing::Update() {
    const Path* route = path.Get();
    if (!_inited || !route) {
        return;
    }
    engine::Transform* transform = GetTransform();
    glm::vec3 position = transform->Position();
    curSpeed = speed * engine::Time::DeltaTime();
    targetPosition = route->GetPosition(curPathIndex);
    const glm::vec3 toTarget = targetPosition - position;
    const float distance = glm::length(toTarget);
    if (distance < route->Radius) {
        if (curPathIndex < pathLength - 1) {
            ++curPathIndex;
        } else if (isLooping) {
            curPathIndex = 0;
        } else {
            return; // parked on the last waypoint for as long as it stays within reach of it
        }
        // The target is not read again: this frame still steers towards the waypoint just reached.
    }
    // Full speed at two lengths of gap and more, easing off to none at one length; the velocity
    // lags behind the wish, so it is held within the room left as well.
    const glm::vec3 heading = curVelocity != glm::vec3(0.0f) ? curVelocity : toTarget;
    // Most cars most frames are further off than both their easing and their step: that is told
    // from squares, and the root for the room is taken only when it decides something.
    const float easing = std::max(length, MinLength);
    const std::optional<Headway> headway = HeadwayAhead(*transform, position, heading);
    std::optional<float> room;
    if (headway && headway->apartSquared < Square(headway->closest + easing)) {
        room = headway->Room();
        curSpeed *= std::max(*room, 0.0f) / easing;
    }
    curVelocity += AccelerateTowards(toTarget, distance);
    if (headway) {
        const float stepSquared = glm::dot(curVelocity, curVelocity);
        if (!room && stepSquared > Square(easing)) {
            room = headway->Room();
        }
        if (room && (*room <= 0.0f || stepSquared > Square(*room))) {
            curVelocity *= std::max(*room, 0.0f) / std::max(std::sqrt(stepSquared), SteadyDirection);
        }
    }
    position += curVelocity;
    transform->SetPosition(position);
    KeepPlace(*transform);
    if (curVelocity != glm::vec3(0.0f)) { // standing still, the car keeps its last facing
        transform->LookAlong(curVelocity);
    }
}

} // namespace skyline

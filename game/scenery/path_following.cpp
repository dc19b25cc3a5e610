#include "game/scenery/path_following.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

#include <algorithm>

namespace skyline {
namespace {

constexpr float SteadyDirection = 0.00001f; // nearer than this the waypoint gives no direction
constexpr float MinLength = 0.01f;          // a car of no length still keeps a little apart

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

std::optional<float> PathFollowing::RoomAhead(glm::vec3 position, glm::vec3 heading) const {
    const PathFollowing* ahead = carAhead.Get();
    if (!ahead || ahead == this) {
        return std::nullopt;
    }
    const glm::vec3 offset = ahead->GetTransform()->Position() - position;
    if (glm::dot(offset, heading) <= 0.0f) {
        return std::nullopt;
    }
    const float gap = glm::length(offset) - 0.5f * (length + ahead->length);
    return gap - length;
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
    const std::optional<float> room = RoomAhead(position, heading);
    if (room) {
        curSpeed *= std::clamp(*room / std::max(length, MinLength), 0.0f, 1.0f);
    }
    curVelocity += AccelerateTowards(toTarget, distance);
    if (const float step = glm::length(curVelocity); room && step > *room) {
        curVelocity *= std::max(*room, 0.0f) / step;
    }
    position += curVelocity;
    transform->SetPosition(position);
    if (curVelocity != glm::vec3(0.0f)) { // standing still, the car keeps its last facing
        transform->LookAlong(curVelocity);
    }
}

} // namespace skyline

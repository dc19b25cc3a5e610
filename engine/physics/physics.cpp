/*
 * Forwards the static calls to the current runtime's PhysicsWorld, made on first use, so gravity
 * is a setting of one runtime.
 */
#include "engine/physics/physics.h"

#include "engine/physics/physics_world.h"

namespace engine {

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance) {
    return PhysicsWorld::Current().Raycast(ray, maxDistance);
}

glm::vec3 Physics::Gravity() { return PhysicsWorld::Current().Gravity(); }

void Physics::SetGravity(glm::vec3 gravity) { PhysicsWorld::Current().SetGravity(gravity); }

} // namespace engine

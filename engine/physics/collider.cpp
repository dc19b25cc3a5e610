/*
 * Keeps a collider in the ray-cast list while it is enabled; disabling and destruction leave by
 * the same path.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"

namespace engine {

Collider::~Collider() { LeaveWorld(); }

void Collider::OnEnable() { PhysicsWorld::Current().Add(*this); }

void Collider::OnDisable() { LeaveWorld(); }

void Collider::LeaveWorld() {
    // TryCurrent, so that leaving does not make a world.
    if (PhysicsWorld* world = PhysicsWorld::TryCurrent()) {
        world->Remove(*this);
    }
}

} // namespace engine

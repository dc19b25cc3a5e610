/*
 * Turns forces into motion in two stages. Both AddForce methods go through Push, which changes the
 * velocities at once for instant modes and otherwise sums into _force and _torque. Step, run by
 * the physics world for the bodies in its list, spends those sums, applies gravity and drag, and
 * writes the new pose to the transform. Mass centre and inertia are worked out from the
 * BoxCollider and transform at each use, so a change to either counts from the next force or step.
 */
#include "engine/physics/rigidbody.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"

#include <cmath>
#include <string>

namespace engine {
namespace {

bool Finite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

bool LeavesOutMass(ForceMode mode) {
    return mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
}
bool Instant(ForceMode mode) { return mode == ForceMode::Impulse || mode == ForceMode::VelocityChange; }

} // namespace

// _worldIndex must stay at -1 here: with a copied index, joining the world would take the copy for
// already listed and it would never step.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other), _mass(other._mass), _velocity(other._velocity),
      _angularVelocity(other._angularVelocity), _drag(other._drag), _angularDrag(other._angularDrag),
      _useGravity(other._useGravity), _isKinematic(other._isKinematic) {}

Rigidbody::~Rigidbody() { LeaveWorld(); }

void Rigidbody::OnEnable() { PhysicsWorld::Current().Add(*this); }

void Rigidbody::OnDisable() {
    LeaveWorld();
    // Pushes still waiting are dropped, so they do not act when the body is enabled again.
    _force = _torque = glm::vec3(0.0f);
}

void Rigidbody::LeaveWorld() {
    if (PhysicsWorld* world = PhysicsWorld::TryCurrent()) {
        world->Remove(*this);
    }
}

void Rigidbody::SetMass(float mass) {
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(mass > 0.0f && std::isfinite(mass))) {
        LogWarning("PHYSICS: rigid body mass " + std::to_string(mass) + " refused; it stays " +
                   std::to_string(_mass));
        return;
    }
    _mass = mass;
}

void Rigidbody::SetDrag(float drag) {
    if (!(drag >= 0.0f)) {
        LogWarning("PHYSICS: rigid body drag " + std::to_string(drag) + " refused");
        return;
    }
    _drag = drag;
}

void Rigidbody::SetAngularDrag(float drag) {
    if (!(drag >= 0.0f)) {
        LogWarning("PHYSICS: rigid body angular drag " + std::to_string(drag) + " refused");
        return;
    }
    _angularDrag = drag;
}

glm::vec3 Rigidbody::WorldCenterOfMass() const {
    const Transform* t = GetTransform();
    const auto* box = GetComponent<BoxCollider>();
    return box ? t->TransformPoint(box->Center()) : t->Position();
}

glm::mat3 Rigidbody::InverseInertia() const {
    const Transform* t = GetTransform();
    const auto* box = GetComponent<BoxCollider>();
    // The absolute scale keeps the side lengths positive on a mirrored object.
    const glm::vec3 size = (box ? box->Size() : glm::vec3(1.0f)) * glm::abs(t->LossyScale());
    const glm::vec3 s2 = size * size;
    // A solid box; a flat one keeps a little inertia so a push cannot spin it infinitely fast.
    const glm::vec3 inertia =
        glm::max(_mass / 12.0f * glm::vec3(s2.y + s2.z, s2.x + s2.z, s2.x + s2.y), glm::vec3(1e-6f * _mass));
    const glm::mat3 turn = glm::mat3_cast(t->Rotation());
    glm::mat3 inverse(0.0f);
    inverse[0][0] = 1.0f / inertia.x;
    inverse[1][1] = 1.0f / inertia.y;
    inverse[2][2] = 1.0f / inertia.z;
    // The diagonal holds the inverse inertia about the box's own axes; the two turns carry a world
    // torque into those axes and the result back. A unit cube of mass 1 has inertia 1/6 per axis,
    // so 6 on the diagonal.
    return turn * inverse * glm::transpose(turn);
}

void Rigidbody::AddForce(glm::vec3 force, ForceMode mode) {
    const glm::vec3 centre = WorldCenterOfMass();
    Push(force, centre, centre, mode);
}

void Rigidbody::AddForceAtPosition(glm::vec3 force, glm::vec3 position, ForceMode mode) {
    Push(force, position, WorldCenterOfMass(), mode);
}

void Rigidbody::Push(glm::vec3 force, glm::vec3 position, glm::vec3 centre, ForceMode mode) {
    if (!Finite(force) || !Finite(position)) {
        LogWarning("PHYSICS: rigid body on '" + GetGameObject()->Name() +
                   "' refused a force that is not finite");
        return;
    }
    if (_isKinematic) {
        return;
    }
    // The mass is multiplied in here because it is divided out later: an acceleration of 3 on mass
    // 2 is kept as 6 and gives 3 again.
    const glm::vec3 push = LeavesOutMass(mode) ? force * _mass : force;
    // Zero for AddForce, which passes the centre as the position.
    const glm::vec3 torque = glm::cross(position - centre, push);
    if (Instant(mode)) {
        _velocity += push / _mass;
        _angularVelocity += InverseInertia() * torque;
    } else {
        _force += push;
        _torque += torque;
    }
}

void Rigidbody::Step(float dt, glm::vec3 gravity) {
    // Taken and cleared before the kinematic test, so a force added before the body became
    // kinematic does not wait until it stops being so.
    const glm::vec3 force = _force;
    const glm::vec3 torque = _torque;
    _force = _torque = glm::vec3(0.0f);
    if (_isKinematic) {
        return;
    }
    _velocity += (force / _mass + (_useGravity ? gravity : glm::vec3(0.0f))) * dt;
    _angularVelocity += InverseInertia() * torque * dt;
    // Dividing slows the body without ever reversing it, however large the drag: at drag 5 and a
    // step of 0.02 s the divisor is 1.1, so a speed of 11 becomes 10.
    _velocity /= 1.0f + _drag * dt;
    _angularVelocity /= 1.0f + _angularDrag * dt;

    // Turn about the centre of mass, then carry it along.
    Transform* t = GetTransform();
    // Read before the transform is written, since the centre follows the transform. The origin
    // then circles the centre by the same turn, which matters when the collider's centre is off
    // the origin.
    const glm::vec3 centre = WorldCenterOfMass();
    const glm::vec3 fromCentre = t->Position() - centre;
    const float speed = glm::length(_angularVelocity);
    const glm::quat turn = speed > 0.0f ? glm::angleAxis(speed * dt, _angularVelocity / speed)
                                        : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    t->SetRotation(turn * t->Rotation());
    t->SetPosition(centre + _velocity * dt + turn * fromCentre);
}

void Rigidbody::Fields(FieldVisitor& visit) {
    visit("mass", _mass);
    visit("velocity", _velocity);
    visit("angularVelocity", _angularVelocity);
    visit("drag", _drag);
    visit("angularDrag", _angularDrag);
    visit("useGravity", _useGravity);
    visit("isKinematic", _isKinematic);
}

} // namespace engine

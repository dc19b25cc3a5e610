// Rigidbody: moves its object by velocity and angular velocity under gravity and the forces
// applied to it, in fixed steps of Physics::kFixedDeltaTime before the frame's Updates. A minimal
// body: it does not collide with anything.
//
// Forces. A continuous force (Force, Acceleration) acts through the next fixed step only, so it is
// applied every frame for as long as it should push. An instant one (Impulse, VelocityChange)
// changes the velocities at once. A force applied off the centre of mass also turns the body; the
// centre of mass is the centre of the object's BoxCollider (its origin without one) and the
// inertia that of a solid box of that collider's size (a unit cube without one).
#pragma once

#include "engine/core/component.h"

#include <glm/glm.hpp>

namespace engine {

enum class ForceMode {
    Force,          // continuous, newtons: divided by the mass
    Acceleration,   // continuous, metres per second squared: the mass is left out
    Impulse,        // instant, newton seconds: divided by the mass
    VelocityChange, // instant, metres per second: the mass is left out
};

class Rigidbody final : public Component {
public:
    Rigidbody() = default;
    // A copy (Instantiate) has the settings and velocities, not the forces waiting for a step.
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    [[nodiscard]] float Mass() const { return _mass; }
    // Above 0; anything else is refused with one warning line.
    void SetMass(float mass);
    [[nodiscard]] glm::vec3 Velocity() const { return _velocity; }
    void SetVelocity(glm::vec3 velocity) { _velocity = velocity; }
    // Radians per second about the world axes.
    [[nodiscard]] glm::vec3 AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(glm::vec3 velocity) { _angularVelocity = velocity; }
    // Per-second slowing of the velocities (0: none); not negative.
    [[nodiscard]] float Drag() const { return _drag; }
    void SetDrag(float drag);
    [[nodiscard]] float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    [[nodiscard]] bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool use) { _useGravity = use; }
    // Moved only by code: the steps leave it where it is and forces are ignored.
    [[nodiscard]] bool IsKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool kinematic) { _isKinematic = kinematic; }

    // A force in world space through the centre of mass.
    void AddForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
    // A force in world space at a world point.
    void AddForceAtPosition(glm::vec3 force, glm::vec3 position, ForceMode mode = ForceMode::Force);

    [[nodiscard]] glm::vec3 WorldCenterOfMass() const;

    void Fields(FieldVisitor& visit) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    void LeaveWorld();
    // One fixed step of dt seconds under gravity g.
    void Step(float dt, glm::vec3 gravity);
    // Inverse inertia in world space.
    [[nodiscard]] glm::mat3 InverseInertia() const;
    // A force at a world position, given the world centre of mass its caller already has.
    void Push(glm::vec3 force, glm::vec3 position, glm::vec3 centre, ForceMode mode);

    float _mass = 1.0f;
    glm::vec3 _velocity{0.0f};
    glm::vec3 _angularVelocity{0.0f};
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    bool _useGravity = true;
    bool _isKinematic = false;
    // Continuous force and torque for the next step, with the mass already in (newtons).
    glm::vec3 _force{0.0f};
    glm::vec3 _torque{0.0f};
    int _worldIndex = -1;
};

} // namespace engine

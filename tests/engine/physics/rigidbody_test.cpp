/*
 * Drives rigid bodies through the headless world's frames and checks their motion against
 * hand-worked numbers. Velocity can change at once, as with an impulse, or during the next fixed
 * step, as with a continuous force. Frames of varying length are turned into fixed steps of 0.02
 * s, so results depend on game time and not on frame rate. The last tests cover bodies that must
 * not move and settings that must be refused.
 */
#include "engine/backend/headless/headless_world.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "support/vector_expect.h"

#include <gtest/gtest.h>

using namespace engine;
using testing_support::ExpectNear;

namespace {

struct BodyWorld : ::testing::Test {
    HeadlessWorld world;

    // Gravity and angular drag are off by default so that a test sees the effect of its own pushes
    // alone.
    Rigidbody* Body(float mass = 2.0f, bool gravity = false) {
        auto* body = CreateGameObject("body")->AddComponent<Rigidbody>();
        body->SetMass(mass);
        body->SetUseGravity(gravity);
        body->SetAngularDrag(0.0f);
        return body;
    }
};

} // namespace

TEST_F(BodyWorld, FourForceModesChangeTheVelocityAsTheyShould) {
    struct Case {
        ForceMode mode;
        float atOnce;    // x velocity right after the call
        float afterStep; // after the next fixed step
    };
    const float dt = Physics::kFixedDeltaTime;
    // With mass 2, a force of 10 gives 10 / 2 * 0.02 = 0.1 and an acceleration 10 * 0.02 = 0.2,
    // both after a step. An impulse gives 10 / 2 = 5 at once, and a velocity change ignores the
    // mass.
    const Case cases[] = {{ForceMode::Force, 0.0f, 10.0f / 2.0f * dt},
                          {ForceMode::Acceleration, 0.0f, 10.0f * dt},
                          {ForceMode::Impulse, 5.0f, 5.0f},
                          {ForceMode::VelocityChange, 10.0f, 10.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Rigidbody* body = Body(2.0f);
        body->AddForce({10, 0, 0}, c.mode);
        EXPECT_FLOAT_EQ(body->Velocity().x, c.atOnce);
        world.Step(dt);
        EXPECT_NEAR(body->Velocity().x, c.afterStep, 1e-6f);
        world.Step(dt); // a continuous force acted for one step only
        EXPECT_NEAR(body->Velocity().x, c.afterStep, 1e-6f);
        DestroyImmediate(body->GetGameObject());
    }
}

TEST_F(BodyWorld, StepsFiftyTimesPerSecondOfGameTimeWhateverTheFrameRate) {
    // A frame of 1/60 s is shorter than a fixed step, so some frames run none, while a frame of
    // 0.1 s has to run five.
    for (float frame : {1.0f / 60.0f, 1.0f / 30.0f, 0.1f}) {
        SCOPED_TRACE(frame);
        Rigidbody* body = Body(1.0f, true);
        body->SetVelocity({1, 0, 0});
        world.StepSeconds(1.0, frame);
        // 50 steps: gravity took 50 * 0.02 * 9.81 off the vertical speed.
        EXPECT_NEAR(body->Velocity().y, -9.81f, 1e-3f);
        EXPECT_NEAR(body->GetTransform()->Position().x, 1.0f, 1e-4f);
        // Semi-implicit Euler: each step moves by the speed after it, 0.02^2 * 9.81 * (1 + ... + 50).
        EXPECT_NEAR(body->GetTransform()->Position().y, -0.0004f * 9.81f * 1275.0f, 1e-3f);
        DestroyImmediate(body->GetGameObject());
    }
}

TEST_F(BodyWorld, OffCentrePushSpinsTheBodyAboutItsCentreOfMass) {
    Rigidbody* body = Body(1.0f);
    body->GetGameObject()->AddComponent<BoxCollider>(glm::vec3(0, 1, 0), glm::vec3(1, 1, 1));
    body->GetTransform()->SetPosition({5, 0, 0});
    // The centre of mass follows the collider's centre, one unit above the object's own position.
    ExpectNear(body->WorldCenterOfMass(), {5, 1, 0});

    // Pushed along +x half a unit above the centre of a unit cube (inertia 1/6).
    body->AddForceAtPosition({1, 0, 0}, {5, 1.5f, 0}, ForceMode::Impulse);
    ExpectNear(body->Velocity(), {1, 0, 0});
    // An arm of 0.5 along y and an impulse of 1 along x give an angular impulse of -0.5 about z;
    // divided by 1/6 that is -3.
    ExpectNear(body->AngularVelocity(), {0, 0, -3});

    world.Step(Physics::kFixedDeltaTime);
    // The centre of mass travels straight; the object turns about it.
    ExpectNear(body->WorldCenterOfMass(), {5.02f, 1, 0});
    EXPECT_NEAR(glm::angle(body->GetTransform()->Rotation()), 3.0f * Physics::kFixedDeltaTime, 1e-4f);
}

TEST_F(BodyWorld, KinematicDisabledAndInactiveBodiesStayPut) {
    Rigidbody* kinematic = Body(1.0f, true);
    kinematic->SetIsKinematic(true);
    kinematic->AddForce({5, 0, 0}, ForceMode::VelocityChange);
    Rigidbody* disabled = Body(1.0f, true);
    disabled->SetEnabled(false);
    Rigidbody* inactive = Body(1.0f, true);
    inactive->GetGameObject()->SetActive(false);
    world.StepSeconds(0.5);
    for (Rigidbody* body : {kinematic, disabled, inactive}) {
        ExpectNear(body->GetTransform()->Position(), {0, 0, 0});
    }
    // The velocity change of 5 was ignored, not stored for a time when the body is no longer
    // kinematic.
    EXPECT_EQ(kinematic->Velocity(), glm::vec3(0.0f));

    inactive->GetGameObject()->SetActive(true);
    world.StepSeconds(0.1);
    // Reactivation resumes the simulation, and gravity pulls the body down within 0.1 s.
    EXPECT_LT(inactive->GetTransform()->Position().y, 0.0f);
}

TEST_F(BodyWorld, RefusesUnsoundMassesAndForces) {
    LogCapture log;
    ScopedQuietLog quiet;
    Rigidbody* body = Body(2.0f);
    body->SetMass(0.0f);
    body->SetMass(std::nanf(""));
    body->AddForce({std::nanf(""), 0, 0}, ForceMode::Impulse);
    body->SetDrag(-1.0f);
    // Two masses, one force and one drag are refused with a warning apiece, and the earlier values
    // stand.
    EXPECT_EQ(log.Count(LogLevel::Warning), 4);
    EXPECT_FLOAT_EQ(body->Mass(), 2.0f);
    EXPECT_EQ(body->Velocity(), glm::vec3(0.0f));
}

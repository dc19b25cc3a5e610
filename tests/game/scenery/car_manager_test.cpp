/*
 * Drives the car manager and its path-following cars through a simulated world and checks the
 * results. The manager tests lay a route, hand templates to the manager, call `CompleteCity` and
 * read the cars straight off the manager's children, mostly without running a frame. The driving
 * tests skip the manager: they start a car on a hand-built road, overwrite its waypoint index and
 * position, then step frames and compare exact motion. Velocities are in units per frame and a
 * second is 60 frames, so speed 20 appears as a step of 20/60.
 */
#include "game/scenery/car_manager.h"

#include "scenery_world.h"

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "game/scenery/path_following.h"
#include "support/vector_expect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace skyline;
using scenery_testing::SceneryWorld;

namespace {

struct Traffic : SceneryWorld {
    // Starts with no templates, so a test that wants cars has to call `MakeCarTemplate` before
    // completing the city.
    CarManager* manager = engine::CreateGameObject("CarManager")->AddComponent<CarManager>();

    // With `drives` false the template gets no PathFollowing but is still handed to the manager,
    // which is how the tests offer it something that cannot drive.
    engine::GameObject* MakeCarTemplate(const std::string& name, bool drives = true) {
        engine::GameObject* car = store.CreateGameObject(name);
        if (drives) {
            car->AddComponent<PathFollowing>();
        }
        manager->_carTemplates.emplace_back(car);
        return car;
    }

    // A car started on a straight road of waypoints 100 units apart along +x.
    PathFollowing* StartCarOnStraight(int waypoints, bool looping = true) {
        // The route is created empty because the waypoints need exact positions. They are all in
        // place before `Init` is given the path.
        Path* path = MakeRoute(0);
        for (int i = 0; i < waypoints; ++i) {
            engine::GameObject* point = engine::CreateGameObject("Stop", path->GetTransform());
            point->GetTransform()->SetPosition({100.0f * static_cast<float>(i), 0.0f, 0.0f});
            path->wayPoints.emplace_back(point->GetTransform());
        }
        auto* car = engine::CreateGameObject("Car")->AddComponent<PathFollowing>();
        car->isLooping = looping;
        // Tests that need a known start set `curPathIndex` and the position after this call, so
        // they don't depend on where `Init` puts the car.
        car->Init(*path);
        return car;
    }
};

} // namespace

TEST(CarManager, MakesTwoUpToAThirdOfTheWaypointsOnEveryCityCompletion) {
    struct Case {
        int waypoints;
        int fewest;
        int most;
    };
    // The third is a whole-number division and an excluded upper bound, with two as the floor: 30
    // waypoints give 30 / 3 = 10, so at most 9 cars, while 8 give 8 / 3 = 2 and 3 give 1, both
    // raised to 2.
    for (const Case c : {Case{3, 2, 2}, Case{6, 2, 2}, Case{7, 2, 2}, Case{8, 2, 2}, Case{30, 2, 9}}) {
        Traffic t;
        t.MakeRoute(c.waypoints);
        t.MakeCarTemplate("Taxi");
        std::set<int> seen;
        // Both ends of the range must turn up. If the eight counts from 2 to 9 are equally likely,
        // 60 rounds miss a given one with a chance of (7/8)^60, about 0.03%.
        for (int round = 0; round < 60; ++round) {
            // Cars of earlier rounds stay, so a round's own yield is the difference in the count.
            const int before = t.manager->CarCount();
            Traffic::CompleteCity();
            seen.insert(t.manager->CarCount() - before);
        }
        EXPECT_EQ(*seen.begin(), c.fewest) << c.waypoints << " waypoints";
        EXPECT_EQ(*seen.rbegin(), c.most) << c.waypoints << " waypoints";
    }
}

TEST(CarManager, ASecondCompletionAddsASecondSetOfCarsBesideTheFirst) {
    Traffic t;
    // Eight waypoints fix the yield at exactly two cars per completion, which makes the total of
    // four below certain.
    t.MakeRoute(8);
    t.MakeCarTemplate("Taxi");
    t.MakeCarTemplate("Bus");
    Traffic::CompleteCity();
    Traffic::CompleteCity();
    ASSERT_EQ(t.manager->CarCount(), 4);
    ASSERT_EQ(t.manager->GetTransform()->ChildCount(), 4);
    for (engine::Transform* car : t.manager->GetTransform()->Children()) {
        auto* driver = car->GetGameObject()->GetComponent<PathFollowing>();
        ASSERT_NE(driver, nullptr);
        EXPECT_TRUE(driver->Inited());
        EXPECT_EQ(driver->pathLength, 8);
        // No frame has run yet, so each car must still stand exactly on the waypoint it was given.
        testing_support::ExpectNear(car->Position(), driver->path->GetPosition(driver->curPathIndex));
    }
    engine::Destroy(t.manager->GetTransform()->GetChild(0)->GetGameObject());
    // The count is read after a frame, once the destruction has gone through.
    t.world.Step();
    EXPECT_EQ(t.manager->CarCount(), 3) << "a destroyed car no longer counts";
}

TEST(CarManager, WithoutARouteOrADrivableTemplateItWarnsOnceAndMakesNoCar) {
    engine::ScopedQuietLog quiet;
    {
        Traffic t;
        t.MakeCarTemplate("Taxi");
        // Capturing starts after the setup, so the count covers what the completion itself logs.
        engine::LogCapture log;
        Traffic::CompleteCity();
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
        EXPECT_EQ(t.manager->CarCount(), 0) << "no Path";
    }
    {
        Traffic t;
        t.MakeRoute(9);
        engine::LogCapture log;
        Traffic::CompleteCity();
        EXPECT_EQ(log.CountContaining(engine::LogLevel::Warning, "_carTemplates is empty"), 1);
        EXPECT_EQ(t.manager->CarCount(), 0);
    }
    {
        Traffic t;
        t.MakeRoute(9);
        t.MakeCarTemplate("Bench", false);
        engine::LogCapture log;
        Traffic::CompleteCity();
        EXPECT_EQ(log.CountContaining(engine::LogLevel::Warning, "Bench"), 1);
        // Counts children instead of cars, so a copy that was made but not counted as a car would
        // show up too.
        EXPECT_EQ(t.manager->GetTransform()->ChildCount(), 0);
    }
}

TEST(CarManager, WithSeveralPathsTheCarsFollowTheFirstAndItSaysSo) {
    engine::ScopedQuietLog quiet;
    Traffic t;
    // Nine waypoints allow exactly two cars (9 / 3 = 3, excluded), so the count below is fixed as
    // long as the first path is used.
    Path* first = t.MakeRoute(9, 50.0f);
    t.MakeRoute(12, 80.0f);
    t.MakeCarTemplate("Taxi");
    engine::LogCapture log;
    Traffic::CompleteCity();
    EXPECT_EQ(log.CountContaining(engine::LogLevel::Warning, "2 Paths"), 1);
    ASSERT_EQ(t.manager->CarCount(), 2);
    for (engine::Transform* car : t.manager->GetTransform()->Children()) {
        EXPECT_EQ(car->GetGameObject()->GetComponent<PathFollowing>()->path.Get(), first);
    }
}

TEST(CarManager, ATemplateWithoutPathFollowingIsSkippedWhileTheOthersStillDrive) {
    engine::ScopedQuietLog quiet;
    Traffic t;
    t.MakeRoute(30);
    t.MakeCarTemplate("Bench", false);
    t.MakeCarTemplate("Taxi");
    int made = 0;
    for (int round = 0; round < 10; ++round) {
        Traffic::CompleteCity();
        // Holds the running total, not the last round's yield, and so can be compared with all the
        // children at the end.
        made = t.manager->CarCount();
    }
    EXPECT_GT(made, 0);
    EXPECT_EQ(t.manager->GetTransform()->ChildCount(), made)
        << "no copy made of the template that cannot drive";
}

TEST(PathFollowing, StandsOnItsWaypointTheFirstFrameAndThenDrivesOff) {
    Traffic t;
    PathFollowing* car = t.StartCarOnStraight(3);
    car->curPathIndex = 0;
    car->GetTransform()->SetPosition({0, 0, 0});
    const glm::quat facing = engine::EulerToQuat({0, 30, 0});
    car->GetTransform()->SetRotation(facing);

    t.world.Step();
    EXPECT_EQ(car->curPathIndex, 1) << "moved on from the waypoint it stands on";
    testing_support::ExpectNear(car->targetPosition, {0, 0, 0});
    EXPECT_EQ(car->curVelocity, glm::vec3(0.0f));
    EXPECT_EQ(car->GetTransform()->Position(), glm::vec3(0.0f));
    // A quaternion and its negative are the same rotation, hence the absolute value of the dot
    // product.
    EXPECT_NEAR(std::abs(glm::dot(car->GetTransform()->Rotation(), facing)), 1.0f, 1e-6f)
        << "standing still, it keeps its facing";

    t.world.Step();
    // One fifth of the way to a step of 20/60 units towards waypoint 1.
    testing_support::ExpectNear(car->curVelocity, {20.0f / 60.0f / 5.0f, 0, 0}, 1e-6f);
    // The car left from the origin, so after its first moving frame its position equals one
    // frame's velocity.
    testing_support::ExpectNear(car->GetTransform()->Position(), car->curVelocity, 1e-6f);
    testing_support::ExpectNear(car->GetTransform()->Forward(), {1, 0, 0});
}

TEST(PathFollowing, SettlesAtItsSpeedOnAStraightStretch) {
    Traffic t;
    PathFollowing* car = t.StartCarOnStraight(3);
    car->curPathIndex = 0;
    car->GetTransform()->SetPosition({0, 0, 0});
    t.world.StepFrames(60);
    EXPECT_NEAR(glm::length(car->curVelocity) * 60.0f, 20.0f, 1e-3f);
    // The lag is five frames' worth of travel: one standing on the waypoint, and four lost while
    // the velocity closes a fifth of the remaining difference per frame. That leaves 55 steps of
    // 1/3, about 18.3 units.
    EXPECT_NEAR(car->GetTransform()->Position().x, 20.0f - 5.0f * 20.0f / 60.0f, 0.5f)
        << "a second at 20 units per second, less the lag of the start";
}

TEST(PathFollowing, ANonLoopingCarOnTheLastWaypointNeverMoves) {
    Traffic t;
    PathFollowing* car = t.StartCarOnStraight(3, false);
    car->curPathIndex = 2;
    car->GetTransform()->SetPosition({200, 0, 0});
    t.world.StepFrames(120);
    EXPECT_EQ(car->curPathIndex, 2);
    EXPECT_EQ(car->GetTransform()->Position(), glm::vec3(200, 0, 0));
    EXPECT_EQ(car->curVelocity, glm::vec3(0.0f));
}

TEST(PathFollowing, ALoopingCarGoesBackToTheFirstWaypointAfterTheLast) {
    Traffic t;
    PathFollowing* car = t.StartCarOnStraight(3, true);
    car->curPathIndex = 2;
    car->GetTransform()->SetPosition({200, 0, 0});
    // The first frame uses up the last waypoint and wraps the index to 0; the second makes the
    // first move back towards x = 0.
    t.world.StepFrames(2);
    EXPECT_EQ(car->curPathIndex, 0);
    EXPECT_LT(car->GetTransform()->Position().x, 200.0f);
}

TEST(PathFollowing, AMovedWaypointBendsTheRouteFromTheNextFrame) {
    Traffic t;
    PathFollowing* car = t.StartCarOnStraight(3);
    car->curPathIndex = 0;
    car->GetTransform()->SetPosition({0, 0, 0});
    // After 30 frames the car is only about 8 units along, so waypoint 1 is still its target when
    // it moves.
    t.world.StepFrames(30);
    ASSERT_NEAR(car->GetTransform()->Position().z, 0.0f, 1e-5f);

    car->path->wayPoints[1]->SetPosition({100, 0, 100});
    t.world.Step();
    testing_support::ExpectNear(car->targetPosition, {100, 0, 100});
    EXPECT_GT(car->curVelocity.z, 0.0f) << "turning towards the moved waypoint";
    EXPECT_GT(car->GetTransform()->Position().z, 0.0f);
}

TEST(PathFollowing, DoesNothingBeforeInit) {
    Traffic t;
    auto* car = engine::CreateGameObject("Car")->AddComponent<PathFollowing>();
    car->GetTransform()->SetPosition({1, 2, 3});
    t.world.StepFrames(5);
    EXPECT_EQ(car->GetTransform()->Position(), glm::vec3(1, 2, 3));
    EXPECT_EQ(car->curSpeed, 0.0f);
}

// A fast car behind a slow one on the same road closes up, eases off and never comes within its
// own length of it, bumper to bumper, whatever the cars' parent does: a plain holder, a turned and
// scaled one, one that spins every frame as a dragged city block does, or none shared at all.
TEST(PathFollowing, AFastCarKeepsItsLengthBehindASlowOneUnderAnyParent) {
    // Spinning and NotShared also get the turned, scaled block; NotShared differs in that the fast
    // car has no parent while the road and slow car stay under the block.
    enum class Parent { Plain, TurnedAndScaled, Spinning, NotShared };
    for (const Parent kind : {Parent::Plain, Parent::TurnedAndScaled, Parent::Spinning, Parent::NotShared}) {
        SCOPED_TRACE(static_cast<int>(kind));
        Traffic t;
        engine::Transform* block = engine::CreateGameObject("Block")->GetTransform();
        if (kind != Parent::Plain) {
            block->SetLocalPosition({5, 0, -3});
            block->SetLocalEulerAngles({0, 40, 0});
            block->SetLocalScale(glm::vec3(2.0f));
        }
        Path* road = t.MakeRoute(0);
        // Passing false keeps the road's local placement, so it takes on the block's turn and
        // scale, and its 100-unit stretch becomes 200 in the world.
        road->GetTransform()->SetParent(block, false);
        for (int i = 0; i < 2; ++i) {
            engine::GameObject* point = engine::CreateGameObject("Stop", road->GetTransform());
            point->GetTransform()->SetLocalPosition({100.0f * static_cast<float>(i), 0.0f, 0.0f});
            road->wayPoints.emplace_back(point->GetTransform());
        }
        auto makeCar = [&](float speed, float along, engine::Transform* parent) {
            auto* car = engine::CreateGameObject("Car", parent)->AddComponent<PathFollowing>();
            car->Init(*road, 1);
            // Set after `Init` so that this placement wins. Going through the road's transform
            // keeps the car on the line however the block is turned.
            car->GetTransform()->SetPosition(road->GetTransform()->TransformPoint({along, 0, 0}));
            car->speed = speed;
            car->length = 1.0f;
            return car;
        };
        PathFollowing* slow = makeCar(2.0f, 6.0f, block);
        PathFollowing* fast = makeCar(20.0f, 0.0f, kind == Parent::NotShared ? nullptr : block);
        fast->carAhead = slow;

        float nearest = 1e9f;
        // Four seconds let the fast car catch up: the slow one covers 8 units from a lead of 6, or
        // 12 under the scaled block, against up to 80 for the fast one.
        for (int frame = 0; frame < 240; ++frame) {
            if (kind == Parent::Spinning) {
                // Turned before the step, so the cars have already been carried along when they
                // work out their move; 3 degrees a frame makes two full turns.
                block->Rotate({0, 3, 0});
            }
            t.world.Step();
            // Taken each frame, so even a momentary overshoot counts. The distance is in world
            // units, which is why one bound serves the scaled parents too.
            nearest = std::min(
                nearest, glm::distance(fast->GetTransform()->Position(), slow->GetTransform()->Position()));
        }
        // Centre to centre: half of each car plus one length of gap.
        EXPECT_GE(nearest, 2.0f - 1e-3f) << "closed within a length of the car ahead";
        EXPECT_LT(nearest, 2.5f) << "the fast car hung back instead of following";
    }
}

/*
 * Runs tweens inside a headless world and checks the motion, callbacks and lifetime they show. A
 * test makes a tween with one of the free functions, chains its easing and callbacks, then moves
 * time forward with Step or StepFrames and a chosen delta, so the expected values can be worked
 * out by hand. The callbacks capture test locals by reference, so those locals have to outlive the
 * last step that may call them. ActiveTweenCount and the handles show whether a tween is still
 * running.
 */
#include "engine/tween/tween.h"

#include "engine/backend/headless/headless_world.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

// Yaw of the transform's forward vector, in degrees, in [0, 360).
float Yaw(const Transform& t) {
    // A yaw of 90 turns +Z into +X, which is why x comes first in atan2. The result lies between
    // -180 and 180, so -10 is reported as 350.
    glm::vec3 f = t.LocalRotation() * glm::vec3(0, 0, 1);
    float yaw = glm::degrees(std::atan2(f.x, f.z));
    return yaw < 0.0f ? yaw + 360.0f : yaw;
}

// Signed shortest difference a - b in degrees.
float AngleDiff(float a, float b) { return std::remainder(a - b, 360.0f); }

// Members are initialised in declaration order, so the world exists before pivot is created. Each
// test gets a fresh fixture and so a fresh world.
struct TweenWorld : ::testing::Test {
    HeadlessWorld world;
    Transform& pivot = *CreateGameObject("Pivot")->GetTransform();
};

TEST_F(TweenWorld, RotationTurnsTheShortWayFrom350To10) {
    pivot.SetLocalEulerAngles({0, 350, 0});
    TweenLocalRotation(pivot, {0, 10, 0}, 1.0f).SetEase(Ease::Linear);
    // The short way is 20 degrees up through 0, so each quarter second adds 5. The long way would
    // pass 265 after the first step.
    const float expected[] = {355, 0, 5, 10};
    for (float yaw : expected) {
        world.Step(0.25f);
        // Comparing through AngleDiff lets a yaw of 359.9999 count as 0.
        EXPECT_NEAR(AngleDiff(Yaw(pivot), yaw), 0.0f, 1e-3f) << "expected yaw " << yaw;
    }
    EXPECT_EQ(ActiveTweenCount(), 0);
}

TEST_F(TweenWorld, CompletesOnTheFirstFrameAtOrAfterItsDuration) {
    struct Case {
        float delta;
        int frames; // frames until a 0.5 s tween completes
    };
    // With 0.3 the time is 0.3, then 0.6, so the second frame is the first at or past 0.5. Deltas
    // such as 1/60 have no exact float form, so a summed time may land just beside 0.5, yet the
    // count must still be 30 and not 31.
    const Case cases[] = {{1.0f / 60.0f, 30}, {0.1f, 5}, {0.05f, 10},
                          {0.3f, 2},          {0.7f, 1}, {1.0f / 30.0f, 15}};
    for (const auto& c : cases) {
        SCOPED_TRACE("delta " + std::to_string(c.delta));
        pivot.SetLocalPosition({0, 0, 0});
        // Zero means not completed yet. That works because frame is raised before each step, so
        // the earliest completion is recorded as 1. The limit of 100 ends the loop if the callback
        // never comes.
        int completedAt = 0;
        int frame = 0;
        TweenLocalPosition(pivot, {1, 2, 3}, 0.5f).OnComplete([&] { completedAt = frame; });
        while (completedAt == 0 && frame < 100) {
            ++frame;
            world.Step(c.delta);
        }
        EXPECT_EQ(completedAt, c.frames);
        EXPECT_EQ(pivot.LocalPosition(), glm::vec3(1, 2, 3)) << "the goal is set exactly";
    }
}

TEST_F(TweenWorld, ADurationThatIsNotATimeFinishesAtOnceWithAWarning) {
    LogCapture log;
    ScopedQuietLog quiet;
    int completions = 0;
    // The callback is attached only after the tween has been made with its bad duration, and it
    // must still be called.
    TweenLocalPosition(pivot, {1, 0, 0}, std::nanf("")).OnComplete([&] { ++completions; });
    TweenLocalPositionX(pivot, 2.0f, -1.0f).OnComplete([&] { ++completions; });
    world.Step();
    EXPECT_EQ(completions, 2);
    // Both goals are applied in the order of creation: x becomes 1, then 2. The reverse order
    // would leave 1.
    EXPECT_EQ(pivot.LocalPosition(), glm::vec3(2, 0, 0));
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

TEST_F(TweenWorld, EasingShapesProgressAndQuadraticOutIsTheDefault) {
    struct Case {
        std::optional<Ease> ease;
        float afterQuarter; // x after a quarter of a 0 -> 10 move
    };
    // At a quarter of the time, OutQuad gives 1 - 0.75 * 0.75 = 0.4375, InQuad 0.25 * 0.25 =
    // 0.0625 and InOutQuad 2 * 0.0625 = 0.125, each times 10. The nullopt row never calls SetEase,
    // so it measures the default.
    const Case cases[] = {{std::nullopt, 4.375f}, {Ease::OutQuad, 4.375f},  {Ease::Linear, 2.5f},
                          {Ease::InQuad, 0.625f}, {Ease::InOutQuad, 1.25f}, {Ease::OutBack, 8.174097f}};
    for (const auto& c : cases) {
        pivot.SetLocalPosition({0, 0, 0});
        Tween tween = TweenLocalPosition(pivot, {10, 0, 0}, 1.0f);
        if (c.ease) {
            tween.SetEase(*c.ease);
        }
        world.Step(0.25f);
        EXPECT_NEAR(pivot.LocalPosition().x, c.afterQuarter, 1e-3f);
        // The remaining three quarters finish this tween, so it can't pull on pivot during the
        // next case.
        world.StepFrames(3, 0.25f);
        EXPECT_EQ(pivot.LocalPosition().x, 10.0f);
    }
    float peak = 0.0f;
    pivot.SetLocalPosition({0, 0, 0});
    // The move ends at 10 again, so the overshoot shows only in positions sampled along the way.
    TweenLocalPosition(pivot, {10, 0, 0}, 1.0f).SetEase(Ease::OutBack).OnUpdate([&] {
        peak = std::max(peak, pivot.LocalPosition().x);
    });
    world.StepFrames(20, 0.05f);
    EXPECT_GT(peak, 10.5f) << "out-back overshoots";
}

TEST_F(TweenWorld, KillingEndsWhereItStandsWithoutCompleting) {
    Transform& other = *CreateGameObject("Other")->GetTransform();
    int completions = 0;
    int updates = 0;
    Tween move =
        TweenLocalPosition(pivot, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    TweenLocalRotation(pivot, {0, 90, 0}, 1.0f).OnComplete([&] { ++completions; }).OnUpdate([&] {
        ++updates;
    });
    TweenLocalPosition(other, {5, 0, 0}, 1.0f).OnComplete([&] { ++completions; });
    world.Step(0.5f);
    EXPECT_NEAR(pivot.LocalPosition().x, 5.0f, 1e-4f);

    // The count covers the position and the rotation tween of pivot. The tween on other is left
    // running.
    EXPECT_EQ(KillTweens(pivot), 2);
    EXPECT_FALSE(move.IsActive());
    move.OnComplete([&] { completions += 100; }); // a handle of an ended tween does nothing
    // These 1.5 seconds would finish the killed tweens if they were still alive, and they do
    // finish the one on other.
    world.StepFrames(3, 0.5f);
    EXPECT_NEAR(pivot.LocalPosition().x, 5.0f, 1e-4f);
    // The single update comes from the step before the kill.
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(completions, 1) << "only the other target's tween completes";
    EXPECT_EQ(other.LocalPosition().x, 5.0f);

    Tween single = TweenLocalPositionX(other, 0.0f, 1.0f).OnComplete([&] { ++completions; });
    // Killed before any step, so other keeps the 5 its earlier tween reached.
    single.Kill();
    world.StepFrames(3, 0.5f);
    EXPECT_EQ(other.LocalPosition().x, 5.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenWorld, ATweenWhoseTargetIsDestroyedEndsSilently) {
    GameObject* doomed = CreateGameObject("Doomed");
    int calls = 0;
    TweenLocalPosition(*doomed->GetTransform(), {1, 0, 0}, 1.0f).OnUpdate([&] { ++calls; }).OnComplete([&] {
        ++calls;
    });
    float value = 0.0f;
    // The getter and setter name no object, so SetTarget is what ties this tween's life to doomed.
    // It has no OnUpdate, so it would add to calls only by completing.
    TweenFloat([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
        .SetTarget(*doomed)
        .OnComplete([&] { ++calls; });
    world.Step(0.25f);
    EXPECT_EQ(calls, 1);
    Destroy(doomed);
    world.Step(0.25f); // destroyed at this frame's step 7, after the tweens moved it once more
    // By now 1.5 seconds have passed, enough for both tweens to complete had they survived. The
    // two calls are the position tween's updates in the first two steps.
    world.StepFrames(4, 0.25f);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(ActiveTweenCount(), 0);
}

// Writes the watched x into the journal in both phases of a frame, so the order of entries shows
// when the position changed. Both pointers must be set before the first step, as Update uses them
// unchecked.
class Watcher : public Component {
public:
    Transform* watched = nullptr;
    std::vector<std::string>* journal = nullptr;

protected:
    void Update() override { journal->push_back("Update " + std::to_string(watched->LocalPosition().x)); }
    void LateUpdate() override { journal->push_back("Late " + std::to_string(watched->LocalPosition().x)); }
};

TEST_F(TweenWorld, TweensAdvanceAfterUpdateAndBeforeLateUpdate) {
    std::vector<std::string> journal;
    auto* watcher = CreateGameObject("Watcher")->AddComponent<Watcher>();
    watcher->watched = &pivot;
    watcher->journal = &journal;
    world.Step(0.1f); // Start
    // Drops the entries of the first frame, so that only the frame with the tween is compared.
    journal.clear();
    // The duration equals the delta, so x goes from 0 to 1 within one frame: Update still sees 0
    // and LateUpdate sees 1.
    TweenLocalPosition(pivot, {1, 0, 0}, 0.1f);
    world.Step(0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"Update 0.000000", "Late 1.000000"}));
}

TEST_F(TweenWorld, ATweenMadeDuringAFrameFirstAdvancesOnTheNext) {
    std::vector<float> seen;
    TweenLocalPositionX(pivot, 1.0f, 0.1f).OnComplete([&] {
        // Made inside the tween update: it must not advance in this same pass.
        TweenLocalPositionX(pivot, 3.0f, 1.0f).SetEase(Ease::Linear);
        seen.push_back(pivot.LocalPosition().x);
    });
    world.Step(0.1f);
    world.Step(0.5f); // not yet by this frame's own delta: by the time since it was made
    seen.push_back(pivot.LocalPosition().x);
    EXPECT_EQ(seen[0], 1.0f);
    // Half a second of a one-second move from 1 to 3 gives 2. Had the new tween also taken the 0.1
    // of the frame it was made in, x would be 2.2.
    EXPECT_NEAR(seen[1], 2.0f, 1e-4f);
}

TEST_F(TweenWorld, CallbacksMayKillOtherTweensAndReplaceThemselves) {
    Transform& second = *CreateGameObject("Second")->GetTransform();
    int firstUpdates = 0;
    Tween first = TweenLocalPositionX(pivot, 5.0f, 1.0f);
    Tween later = TweenLocalPositionX(second, 5.0f, 1.0f);
    first.OnUpdate([&] {
        ++firstUpdates;
        later.Kill();
        // Replaces the callback while it is running. The first step adds 1 and the second adds 10
        // through the new callback, which makes 11.
        first.OnUpdate([&] { firstUpdates += 10; });
    });
    world.Step(0.25f);
    EXPECT_EQ(second.LocalPosition().x, 0.0f) << "killed before its turn in the same pass";
    world.Step(0.25f);
    EXPECT_EQ(firstUpdates, 11);
}

TEST_F(TweenWorld, MoveXLeavesTheOtherAxesFree) {
    TweenLocalPositionX(pivot, 4.0f, 1.0f).SetEase(Ease::Linear);
    world.Step(0.5f);
    // Writes x back as it was read and changes only y and z. A tween that restored its whole start
    // position would end at (4, 0, 0).
    pivot.SetLocalPosition({pivot.LocalPosition().x, 7.0f, -1.0f});
    world.Step(0.5f);
    EXPECT_EQ(pivot.LocalPosition(), glm::vec3(4, 7, -1));
}

TEST_F(TweenWorld, PathMovesEvenlyInWorldSpaceAndReportsEachWaypointOnce) {
    Transform& parent = *CreateGameObject("Parent")->GetTransform();
    parent.SetLocalPosition({0, 5, 0});
    pivot.SetParent(&parent, false); // world start (0, 5, 0)
    std::vector<int> reached;
    // Measured from the start, the waypoints lie at 1, 2, 4 and 4 units, so the last segment has
    // no length. Indices count these points from 0; the start is not one of them.
    std::vector<glm::vec3> points = {{1, 5, 0}, {2, 5, 0}, {2, 5, 2}, {2, 5, 2}};
    bool completed = false;
    TweenPath(pivot, points, 1.0f, PathOptions{PathType::Linear, PathMode::Full3D, 10})
        .SetEase(Ease::Linear)
        .OnWaypointChange([&](int index) { reached.push_back(index); })
        .OnComplete([&] { completed = true; });
    world.Step(0.375f); // 1.5 of 4 units
    EXPECT_EQ(pivot.Position(), glm::vec3(1.5f, 5, 0));
    EXPECT_EQ(reached, (std::vector<int>{0}));
    world.Step(0.25f); // 2.5 units: past the second waypoint
    EXPECT_NEAR(glm::distance(pivot.Position(), glm::vec3(2, 5, 0.5f)), 0.0f, 1e-5f);
    EXPECT_EQ(reached, (std::vector<int>{0, 1}));
    // Runs past the end, to 1.125 seconds, and must stop on the last point.
    world.Step(0.5f);
    EXPECT_TRUE(completed);
    EXPECT_EQ(pivot.Position(), glm::vec3(2, 5, 2));
    EXPECT_EQ(reached, (std::vector<int>{0, 1, 2, 3})) << "the repeated last point is a waypoint too";
}

TEST_F(TweenWorld, APathWaypointCallbackThatDestroysTheTargetStopsTheTween) {
    GameObject* car = CreateGameObject("Car");
    std::vector<int> reached;
    bool completed = false;
    TweenPath(*car->GetTransform(), {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, 0.3f)
        .OnWaypointChange([&](int index) {
            reached.push_back(index);
            DestroyImmediate(car);
        })
        .OnComplete([&] { completed = true; });
    // One step covers the whole 0.3 second path, so all three waypoints fall due at once. Only the
    // first may be reported, because its callback destroys the target.
    world.Step(1.0f);
    EXPECT_EQ(reached, (std::vector<int>{0}));
    EXPECT_FALSE(completed);
}

TEST_F(TweenWorld, FloatTweenReadsOnceAndReportsTheValueAfterEachStep) {
    float held = 0.25f;
    int reads = 0;
    std::vector<float> reported;
    // The comma expression counts the read and then returns held.
    TweenFloat([&] { return ++reads, held; }, [&](float v) { held = v; }, 1.25f, 1.0f)
        .SetEase(Ease::Linear)
        .OnUpdate([&] { reported.push_back(held); });
    world.StepFrames(4, 0.25f);
    EXPECT_EQ(reads, 1);
    // Quarters are exact in binary, so the floats can be compared for equality. The first entry is
    // 0.5 and not 0.25 because the setter runs before OnUpdate.
    EXPECT_EQ(reported, (std::vector<float>{0.5f, 0.75f, 1.0f, 1.25f}));
}

// Uses no fixture because it needs two worlds, one after the other. The first ends while both of
// its five-second tweens are still running.
TEST(TweenRuntimeTest, AFreshWorldStartsWithNoTweens) {
    {
        HeadlessWorld first;
        TweenLocalPosition(*CreateGameObject("a")->GetTransform(), {1, 0, 0}, 5.0f);
        float v = 0;
        TweenFloat([&] { return v; }, [&](float x) { v = x; }, 1.0f, 5.0f);
        first.Step();
        EXPECT_EQ(ActiveTweenCount(), 2);
    }
    HeadlessWorld second;
    EXPECT_EQ(ActiveTweenCount(), 0);
    // Stepping would run any tween left over from the first world, whose transform and captured v
    // are gone.
    second.StepFrames(3);
}

} // namespace
} // namespace engine

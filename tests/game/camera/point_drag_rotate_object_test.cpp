/*
 * Drives a PointDragRotateObject with a simulated pointer and checks the rotation of its two
 * nested pivots, the view-change event and the recovery callback. SetUp builds the rig and leaves
 * the pointer pressed at the screen centre, so a test can drag at once and must release the
 * pointer itself where a held one would matter. Input takes effect when the world steps, and the
 * timed parts, a quarter turn and the recovery with its settle wait, are followed by stepping for
 * seconds. The top view, a recovery and a disabled component each block dragging and quarter
 * turns.
 */
#include "game/camera/point_drag_rotate_object.h"

#include "engine/backend/headless/headless_world.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "game/flow/game_mgr.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <functional>

namespace {

using skyline::PointDragRotateObject;

constexpr glm::vec2 Centre{540.0f, 1170.0f};

::testing::AssertionResult SameRotation(glm::quat actual, glm::quat expected) {
    // A quaternion and its negative are the same rotation, hence the absolute value. The dot
    // product is the cosine of half the angle between the two, so this limit accepts a difference
    // of about 0.16 degrees.
    if (std::abs(glm::dot(actual, expected)) > 1.0f - 1e-6f) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "rotations differ by " << glm::degrees(glm::angle(glm::inverse(expected) * actual))
           << " degrees";
}

glm::quat Euler(float x, float y, float z) { return engine::EulerToQuat({x, y, z}); }

struct DragTest : ::testing::Test {
    // Declared first so that it is constructed before the rig; the pointers below do not own what
    // they point to.
    engine::HeadlessWorld world;
    PointDragRotateObject* drag = nullptr;
    engine::Transform* spin = nullptr; // _rotate_h, parent of the tilt pivot
    engine::Transform* tilt = nullptr; // _rotate_v, carries the board
    engine::GameObject* topView = nullptr;
    engine::GameObject* settleView = nullptr;
    engine::Button* topViewBtn = nullptr;
    int viewChanges = 0;
    int recovered = 0;

    void SetUp() override {
        world.GetRuntime().Scenes().RegisterScene("Game", [](engine::Scene&) {});
        world.GetRuntime().Scenes().LoadSceneNow("Game");
        skyline::GameMgr::Instance()->OnViewChanged.Add([this] { ++viewChanges; });

        spin = engine::CreateGameObject("RotateH")->GetTransform();
        tilt = engine::CreateGameObject("RotateV", spin)->GetTransform();
        topView = engine::CreateGameObject("TopViewCamera");
        topView->SetActive(false);
        settleView = engine::CreateGameObject("SettleView");
        settleView->SetActive(false);
        topViewBtn = engine::CreateGameObject("TopViewBtn")->AddComponent<engine::Button>();

        drag = engine::CreateGameObject("Drager")->AddComponent<PointDragRotateObject>();
        drag->_horizontal = true;
        drag->_vertical = true;
        drag->_rotate_h = spin;
        drag->_rotate_v = tilt;
        drag->_topViewBtn = topViewBtn;
        drag->_topviewCameraObj = topView;
        drag->_settleViewObj = settleView;
        drag->Init([this] { ++recovered; });

        // The pointer reaches the screen centre before it is pressed, so no frame of the drag sees
        // the jump from the origin.
        world.PointerMove(Centre);
        world.Step();
        world.PointerDown(Centre);
        // This frame sees the press without any movement, so the first DragBy of a test measures
        // from Centre.
        world.Step();
    }

    // One frame in which the held pointer moves by (dx, dy) pixels: axes of dx/10 and dy/10.
    void DragBy(float dx, float dy) {
        pointer += glm::vec2(dx, dy);
        world.PointerMove(pointer);
        world.Step();
    }

    // Running position of the pointer, so successive DragBy calls add up. It moves on even while
    // dragging is blocked or the button is up.
    glm::vec2 pointer = Centre;
};

TEST_F(DragTest, HeldPointerWithoutMovementTurnsNothing) {
    world.StepFrames(5);
    EXPECT_TRUE(SameRotation(spin->LocalRotation(), glm::quat(1, 0, 0, 0)));
    EXPECT_TRUE(SameRotation(tilt->LocalRotation(), glm::quat(1, 0, 0, 0)));
    EXPECT_EQ(viewChanges, 0);
}

TEST_F(DragTest, SpinAgainstPointerXThenTiltWithPointerYInWorldSpace) {
    DragBy(300.0f, 150.0f); // axes 30 and 15: spin by -60 degrees, then tilt by +30 degrees
    EXPECT_TRUE(SameRotation(spin->Rotation(), Euler(0, -60, 0)));
    // The tilt turns about the world's X axis on top of the rig as the spin left it.
    EXPECT_TRUE(SameRotation(tilt->Rotation(), Euler(30, 0, 0) * Euler(0, -60, 0)));
    // Both axes turned in this frame, yet the event is raised once.
    EXPECT_EQ(viewChanges, 1);

    // -400 pixels are an axis of -40, which spins by +80 degrees: -60 + 80 = 20.
    DragBy(-400.0f, 0.0f);
    EXPECT_TRUE(SameRotation(spin->Rotation(), Euler(0, 20, 0)));
    EXPECT_EQ(viewChanges, 2);
}

TEST_F(DragTest, OnlyEnabledAxesTurnAndRaiseTheEvent) {
    drag->_horizontal = false;
    drag->_vertical = false;
    DragBy(30.0f, 30.0f);
    EXPECT_EQ(viewChanges, 0);

    drag->_vertical = true;
    // Vertical dragging is on, but the pointer moves along x alone, so there must be no turn and
    // no event.
    DragBy(30.0f, 0.0f);
    EXPECT_EQ(viewChanges, 0);
    EXPECT_TRUE(SameRotation(spin->Rotation(), glm::quat(1, 0, 0, 0)));
    DragBy(0.0f, -10.0f);
    EXPECT_EQ(viewChanges, 1);
    EXPECT_TRUE(SameRotation(tilt->Rotation(), Euler(-2, 0, 0)));
}

TEST_F(DragTest, ReleasedPointerOrDisabledComponentDoesNotDrag) {
    drag->SetEnabled(false);
    DragBy(10.0f, 10.0f);
    drag->SetEnabled(true);
    // Released before the next step, so the enabled component never gets a frame with the pointer
    // held.
    world.PointerUp();
    world.Step();
    DragBy(10.0f, 10.0f);
    EXPECT_EQ(viewChanges, 0);
    EXPECT_TRUE(SameRotation(spin->Rotation(), glm::quat(1, 0, 0, 0)));
}

TEST_F(DragTest, TopViewBlocksDraggingAndLeavingItReturnsToTheSameView) {
    DragBy(10.0f, 10.0f);
    const glm::quat dragged = tilt->Rotation();
    topViewBtn->OnClick().Invoke();
    EXPECT_TRUE(topView->ActiveSelf());

    DragBy(40.0f, -40.0f);
    // The single change is the drag made before the top view opened; the blocked one adds none.
    EXPECT_EQ(viewChanges, 1);
    EXPECT_TRUE(SameRotation(tilt->Rotation(), dragged));

    topViewBtn->OnClick().Invoke();
    EXPECT_FALSE(topView->ActiveSelf());
    EXPECT_TRUE(SameRotation(tilt->Rotation(), dragged));
}

TEST_F(DragTest, RecoveryTurnsBackLeavesTopViewAndCallsBackOnceAfterOneAndAHalfSeconds) {
    DragBy(100.0f, 60.0f);
    topViewBtn->OnClick().Invoke();
    // Neither the blocked drag nor the turn back to rest may raise the event, so the count is
    // compared with this value at the end of the turn.
    const int changesBefore = viewChanges;

    drag->Recovery();
    EXPECT_FALSE(topView->ActiveSelf());
    EXPECT_TRUE(drag->IsRecovering());
    DragBy(50.0f, 50.0f); // blocked while recovering
    world.StepSeconds(0.5);

    EXPECT_FALSE(drag->IsRecovering());
    EXPECT_TRUE(SameRotation(spin->LocalRotation(), glm::quat(1, 0, 0, 0)));
    EXPECT_TRUE(SameRotation(tilt->LocalRotation(), glm::quat(1, 0, 0, 0)));
    EXPECT_TRUE(settleView->ActiveSelf());
    EXPECT_EQ(recovered, 0);
    EXPECT_EQ(viewChanges, changesBefore);

    // The time since Recovery is now 0.5 + 0.9 = 1.4 seconds plus the one frame of DragBy, still
    // short of 1.5; the next 0.15 seconds pass it.
    world.StepSeconds(0.9);
    EXPECT_EQ(recovered, 0);
    world.StepSeconds(0.15);
    EXPECT_EQ(recovered, 1);
    world.StepSeconds(3.0);
    EXPECT_EQ(recovered, 1);
}

TEST_F(DragTest, RecoveryRunsWhileDisabledAndTheSettleWaitAllowsDragging) {
    drag->SetEnabled(false);
    drag->Recovery();
    world.StepSeconds(0.6);
    EXPECT_TRUE(settleView->ActiveSelf());

    // The turn back has ended after 0.6 seconds and the settle wait is running. A drag and the top
    // view work again here, and neither may cancel the callback.
    drag->SetEnabled(true);
    DragBy(10.0f, 0.0f);
    EXPECT_EQ(viewChanges, 1);
    topViewBtn->OnClick().Invoke();
    EXPECT_TRUE(topView->ActiveSelf());
    world.StepSeconds(1.0);
    EXPECT_EQ(recovered, 1);
}

TEST_F(DragTest, AQuarterTurnPlaysOutOverAFifthOfASecondAsADragWould) {
    // The held pointer is let go, so the turn measured here comes from TurnQuarter alone.
    world.PointerUp();
    world.Step();
    ASSERT_TRUE(drag->TurnQuarter(+1));
    world.StepFrames(3);
    EXPECT_FALSE(SameRotation(spin->LocalRotation(), glm::quat(1, 0, 0, 0))) << "it turns at once";
    EXPECT_FALSE(SameRotation(spin->LocalRotation(), Euler(0, 90, 0))) << "and not in one jump";
    world.StepSeconds(0.3);
    EXPECT_TRUE(SameRotation(spin->LocalRotation(), Euler(0, 90, 0))) << "+1 turns as a drag to the left";
    EXPECT_TRUE(SameRotation(tilt->LocalRotation(), glm::quat(1, 0, 0, 0)));
    EXPECT_GE(viewChanges, 11) << "each frame of the turn is a view change";
    const int changes = viewChanges;
    world.StepFrames(3);
    EXPECT_EQ(viewChanges, changes) << "a finished turn raises nothing more";

    // The second call comes before the first turn has begun to play, and 90 - 90 - 90 = -90. Were
    // it dropped, the spin would end at 0. Two turns need 0.4 seconds, less than the 0.5 stepped.
    ASSERT_TRUE(drag->TurnQuarter(-1));
    ASSERT_TRUE(drag->TurnQuarter(-1));
    world.StepSeconds(0.5);
    EXPECT_TRUE(SameRotation(spin->LocalRotation(), Euler(0, -90, 0))) << "turns queue up";
}

TEST_F(DragTest, AQuarterTurnIsRefusedWhereADragIs) {
    struct Case {
        const char* name;
        std::function<void(DragTest&)> block;
    };
    for (const Case& c : {Case{"top view", [](DragTest& t) { t.topViewBtn->OnClick().Invoke(); }},
                          Case{"recovering", [](DragTest& t) { t.drag->Recovery(); }},
                          Case{"switched off", [](DragTest& t) { t.drag->SetEnabled(false); }}}) {
        SCOPED_TRACE(c.name);
        // Puts back what the previous case left behind: an open top view, a running recovery or a
        // disabled component would otherwise block the next case for the wrong reason.
        spin->SetLocalRotation(glm::quat(1, 0, 0, 0));
        drag->SetEnabled(true);
        topView->SetActive(false);
        world.StepSeconds(2.0); // any earlier recovery has ended
        c.block(*this);
        EXPECT_FALSE(drag->TurnQuarter(+1));
        // Longer than a whole quarter turn, so a turn that was started in spite of the refusal
        // would show.
        world.StepFrames(20);
        EXPECT_TRUE(SameRotation(spin->LocalRotation(), glm::quat(1, 0, 0, 0)));
    }
    // A turn under way stops where a drag would: the recovery takes the board back to rest.
    topView->SetActive(false);
    drag->SetEnabled(true);
    world.StepSeconds(2.0);
    ASSERT_TRUE(drag->TurnQuarter(+1));
    // Far enough into the turn that the spin has left rest but not reached 90 degrees. If the
    // remainder still played during the recovery, the spin would not end at rest.
    world.StepFrames(3);
    drag->Recovery();
    world.StepSeconds(0.6);
    EXPECT_TRUE(SameRotation(spin->LocalRotation(), glm::quat(1, 0, 0, 0)));
}

TEST_F(DragTest, RecoveryWithoutATiltPivotStillReachesTheCallback) {
    engine::ScopedQuietLog quiet;
    engine::LogCapture log;
    drag->_rotate_v = nullptr;
    drag->Recovery();
    // The error is reported within the call itself, before any frame is stepped.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    // Less than the usual 1.5 seconds: with no pivot to turn back, the half second of turning is
    // skipped and the settle wait of one second remains.
    world.StepSeconds(1.1);
    EXPECT_EQ(recovered, 1);
}

} // namespace

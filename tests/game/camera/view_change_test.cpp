/*
 * Checks the blend between a camera's perspective and orthographic matrices, first as a plain
 * matrix function and then as a change run over several frames. In the frame tests an overlay
 * button press sets a request, the next update starts the blend, and each step assigns a matrix to
 * the camera until the mode switches at the end. The tests therefore press, step, and compare the
 * camera with matrices taken from it beforehand. Frame counts rest on 60 steps a second and a
 * blend of half a second.
 */
#include "game/camera/view_change.h"

#include "engine/backend/headless/headless_world.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/overlay/headless_overlay.h"
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include <cmath>

using skyline::ViewChange;

namespace {

// Numbers the entries row by row, although glm indexes the column first: with a start of 1, row 1
// column 2 is m[2][1] = 1 + 4 + 2 = 7. No two entries are equal, so a swapped row and column shows
// up.
glm::mat4 Filled(float start) {
    glm::mat4 m(0.0f);
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            m[c][r] = start + static_cast<float>(4 * r + c);
        }
    }
    return m;
}

// Members are built in the order they are declared: the overlay needs the world's runtime, and the
// objects are created once the world exists. The fixture never hands the camera to the view; the
// tag is what marks it as the main one.
struct Projection : ::testing::Test {
    engine::HeadlessWorld world;
    engine::HeadlessOverlay overlay{world.GetRuntime()};
    engine::Camera* camera = MakeCamera();
    ViewChange* view = engine::CreateGameObject("ViewChange")->AddComponent<ViewChange>();

    static engine::Camera* MakeCamera() {
        engine::GameObject* go = engine::CreateGameObject("Main Camera");
        go->SetTag(engine::Camera::kMainCameraTag);
        return go->AddComponent<engine::Camera>();
    }

    // The camera's own matrix in the given mode, leaving the camera as it was.
    glm::mat4 OwnMatrix(bool orthographic) {
        const bool was = camera->Orthographic();
        camera->SetOrthographic(orthographic);
        // The copy is taken while the requested mode is set, so its matrix can still be computed
        // after the real camera has been switched back. The tests call this before they press,
        // while no blend matrix is assigned.
        engine::Camera copy(*camera);
        camera->SetOrthographic(was);
        return copy.ProjectionMatrix();
    }

    // Presses the overlay button; the press lands in the next frame's overlay, and the frame after
    // takes the request up.
    void Press() {
        overlay.PressButton(ViewChange::ChangeButton);
        world.Step();
    }

    // Frames until the blend is over; -1 when it runs past the limit.
    int FramesToFinish(int limit = 200) {
        // The step comes before the check. Right after Press() the request is still waiting and
        // Changing() is false, so checking first would report a blend that had not begun as
        // finished.
        for (int frames = 1; frames <= limit; ++frames) {
            world.Step();
            if (!view->Changing()) {
                return frames;
            }
        }
        return -1;
    }
};

void ExpectMatrixNear(const glm::mat4& actual, const glm::mat4& expected, float tolerance = 1e-6f) {
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            EXPECT_NEAR(actual[c][r], expected[c][r], tolerance) << "row " << r << " column " << c;
        }
    }
}

} // namespace

TEST(MatrixLerp, BlendsEveryEntryWithItsWeightClampedToZeroAndOne) {
    const glm::mat4 from = Filled(1.0f);
    // Entries run from -120 to -75 against 1 to 16 in the other matrix, so each one moves by a
    // different amount, from -121 to -91, and an entry blended with the wrong partner is noticed.
    const glm::mat4 to = Filled(-40.0f) * 3.0f;
    struct Case {
        float t;
        float weight;
    };
    // Weights below 0 or above 1 are clamped, and NaN counts as 0, so a bad weight leaves the
    // starting matrix instead of spreading NaN into the camera.
    for (const Case c : {Case{0.0f, 0.0f}, Case{-2.0f, 0.0f}, Case{NAN, 0.0f}, Case{0.25f, 0.25f},
                         Case{1.0f, 1.0f}, Case{7.0f, 1.0f}}) {
        const glm::mat4 blend = ViewChange::MatrixLerp(from, to, c.t);
        ExpectMatrixNear(blend, from + (to - from) * c.weight, 1e-4f);
    }
    EXPECT_EQ(ViewChange::MatrixLerp(from, to, 0.0f), from) << "exactly from at 0";
}

TEST(MatrixLerp, ScalesTheDifferenceAndAddsItToFrom) {
    // 1 - 1e8 rounds to -1e8 in floats, so the difference form ends on 0 where the weighted sum of
    // the ends would give exactly 1.
    const glm::mat4 from(1e8f);
    const glm::mat4 to(1.0f);
    EXPECT_EQ(ViewChange::MatrixLerp(from, to, 1.0f)[0][0], 0.0f);
}

TEST_F(Projection, APressBlendsToOrthographicAndASecondOneBackToPerspective) {
    const glm::mat4 perspective = OwnMatrix(false);
    const glm::mat4 orthographic = OwnMatrix(true);
    // Press() ends with the request set, and the step after it takes the first share of the blend.
    // That leaves 29 of the 30 steps in half a second for FramesToFinish().
    Press();
    world.Step();
    ASSERT_TRUE(view->Changing());
    EXPECT_FALSE(camera->Orthographic()) << "the mode changes only at the end";
    EXPECT_TRUE(camera->HasAssignedProjection());
    const int frames = FramesToFinish();
    EXPECT_EQ(frames, 29) << "0.5 s at 60 frames a second, the first step already taken";
    EXPECT_TRUE(camera->Orthographic());
    EXPECT_FALSE(camera->HasAssignedProjection());
    // Exact equality is possible because the assigned matrix has been dropped, so the camera
    // computes its own again. The last blended matrix might be off by a rounding error.
    EXPECT_EQ(camera->ProjectionMatrix(), orthographic);

    Press();
    ASSERT_NE(FramesToFinish(), -1);
    EXPECT_FALSE(camera->Orthographic());
    EXPECT_EQ(camera->ProjectionMatrix(), perspective);
}

TEST_F(Projection, TheFirstStepEasesFastTowardsOrthographicAndSlowlyTowardsPerspective) {
    // One frame is 1/30 of the blend. The square root gives a weight of about 0.183 on the way to
    // orthographic, and the square gives about 0.0011 on the way back.
    const float t = (1.0f / 60.0f) / 0.5f;
    struct Case {
        bool startOrthographic;
        float weight;
    };
    for (const Case c : {Case{false, std::sqrt(t)}, Case{true, t * t}}) {
        camera->SetOrthographic(c.startOrthographic);
        const glm::mat4 present = OwnMatrix(c.startOrthographic);
        const glm::mat4 other = OwnMatrix(!c.startOrthographic);
        Press();
        world.Step();
        EXPECT_EQ(camera->Orthographic(), c.startOrthographic);
        ExpectMatrixNear(camera->ProjectionMatrix(), ViewChange::MatrixLerp(present, other, c.weight));
        // The blend is run to its end so that the next case starts with no blend running and no
        // matrix assigned.
        ASSERT_NE(FramesToFinish(), -1);
    }
}

TEST_F(Projection, LaterStepsBlendOnFromTheMatrixTheLastStepAssigned) {
    const glm::mat4 orthographic = OwnMatrix(true);
    Press();
    world.Step();
    const glm::mat4 first = camera->ProjectionMatrix();
    // The second step's weight, sqrt(2/30) or about 0.258, applies to what the first step left,
    // not to the original perspective matrix. The steps thus compound, and the path depends on the
    // frame rate.
    world.Step();
    ExpectMatrixNear(camera->ProjectionMatrix(),
                     ViewChange::MatrixLerp(first, orthographic, std::sqrt(2.0f / 60.0f / 0.5f)));
}

TEST_F(Projection, PressesDuringABlendAreDroppedSoTwoPressesGiveOneChange) {
    Press();
    world.StepFrames(5);
    Press();
    EXPECT_EQ(view->ChangeProjection, true) << "set by the button";
    world.Step();
    EXPECT_EQ(view->ChangeProjection, false) << "dropped by the update that finds a blend running";
    ASSERT_NE(FramesToFinish(), -1);
    // Sixty frames are twice the length of a blend. A request that had been kept instead of
    // dropped would have brought the camera back to perspective by now.
    world.StepFrames(60);
    EXPECT_TRUE(camera->Orthographic());
    EXPECT_FALSE(view->Changing());
}

TEST_F(Projection, ABlendThatEndsOnItsFirstStepStillGivesOneChange) {
    Press();
    // A step of one second is twice the blend's length, so the start and the end fall in the same
    // update. The request must be cleared there too, or the following frames would start a change
    // back.
    world.Step(1.0f); // longer than the whole blend
    EXPECT_FALSE(view->Changing());
    EXPECT_TRUE(camera->Orthographic());
    EXPECT_FALSE(view->ChangeProjection);
    world.StepFrames(60);
    EXPECT_TRUE(camera->Orthographic()) << "no change back";
}

TEST_F(Projection, TheOverlayShowsTheMatrixRowByRowAndTheButton) {
    world.Step();
    const auto& drawn = overlay.Drawn();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[1], (engine::HeadlessOverlay::Item{engine::HeadlessOverlay::Item::Kind::Button,
                                                       "更改CameraProjection"}));
    const std::string& label = drawn[0].text;
    const std::string head = "New Camera.main.projectionMatrix:\n";
    ASSERT_EQ(label.rfind(head, 0), 0u);
    const glm::mat4 m = camera->ProjectionMatrix();
    std::string rows = label.substr(head.size());
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            std::size_t end = 0;
            // The label is consumed from the front: stof reports where the number stopped, the
            // character there must be a tab within a row or a newline after its last column, and
            // both are then cut off. Nothing may be left after sixteen numbers.
            EXPECT_NEAR(std::stof(rows, &end), m[c][r], 1e-5f) << "row " << r << " column " << c;
            ASSERT_EQ(rows[end], c < 3 ? '\t' : '\n');
            rows = rows.substr(end + 1);
        }
    }
    EXPECT_TRUE(rows.empty());
}

TEST_F(Projection, InstanceIsTheComponentCreatedLast) {
    EXPECT_EQ(ViewChange::Instance.Get(), view);
    // Creating a second component replaces the first as the instance, even though the first one
    // still exists.
    auto* second = engine::CreateGameObject("Second")->AddComponent<ViewChange>();
    EXPECT_EQ(ViewChange::Instance.Get(), second);
}

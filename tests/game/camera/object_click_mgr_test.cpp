// Taps through the real input path: the headless world's pointer, the camera's ray and the physics
// ray cast, up to the object-click event of the scene's GameMgr.
#include "game/camera/object_click_mgr.h"

#include "tap_rig.h"

#include "engine/backend/headless/headless_world.h"
#include "engine/core/log.h"

#include <gtest/gtest.h>

using camera_testing::TapRig;

namespace {

// The rig is built from the world, so the world must be declared first: members are constructed in
// this order and destroyed in reverse.
struct TapWorld {
    engine::HeadlessWorld world;
    TapRig rig{world};
};

} // namespace

TEST(ObjectClickMgr, APressAndReleaseLessThanAPixelApartIsATap) {
    struct Case {
        const char* name;
        glm::vec2 releaseOffset;
        bool wanderOff; // drags far away and back before releasing
        bool tap;
    };
    // The straight-line distance between press and release decides, and it must be strictly below
    // 1. An offset of (0.3, -0.6) is about 0.67 pixels and counts; (0.8, 0.8) is about 1.13 and
    // does not, though each axis alone stays under the limit.
    const Case cases[] = {
        {"on the spot", {0, 0}, false, true},
        {"half a pixel", {0.5f, 0}, false, true},
        {"back to within a pixel after a drag", {0.3f, -0.6f}, true, true},
        {"exactly one pixel", {1, 0}, false, false},
        {"exactly one pixel down", {0, -1}, false, false},
        {"under a pixel each way, over one in all", {0.8f, 0.8f}, false, false},
        {"a drag away", {150, 40}, false, false},
    };
    for (const Case& c : cases) {
        // A fresh world for each case keeps the hit count starting at zero and leaves no press
        // behind from the case before.
        TapWorld w;
        w.rig.MakeBox("Box", {0, 0, 0});
        const glm::vec2 press = w.rig.ScreenOf({0, 0, 0});
        w.world.PointerDown(press);
        w.world.Step();
        if (c.wanderOff) {
            // The far position gets a frame of its own, so the manager has a chance to see it. The
            // tap must still count, since only the two end points are compared.
            w.world.PointerMove(press + glm::vec2(300, 200));
            w.world.Step();
        }
        w.world.PointerMove(press + c.releaseOffset);
        w.world.PointerUp();
        w.world.Step();
        EXPECT_EQ(w.rig.hits.size(), c.tap ? 1u : 0u) << c.name;
    }
}

TEST(ObjectClickMgr, PressAndReleaseInOneFrameIsATapThatReportsTheNearestHit) {
    TapWorld w;
    engine::GameObject* front = w.rig.MakeBox("Front", {0, 0, 0});
    w.rig.MakeBox("Behind", {0, -1.5f, 1.5f});
    const glm::vec2 point = w.rig.ScreenOf({0, 0, 0});
    // Both events are queued before the single step, so the press has to be recorded before the
    // release is measured against it within that frame.
    w.world.PointerDown(point);
    w.world.PointerUp();
    w.world.Step();
    ASSERT_EQ(w.rig.hits.size(), 1u);
    EXPECT_EQ(w.rig.LastHitObject(), front);
    const engine::Ray ray = w.rig.camera->ScreenPointToRay(point);
    EXPECT_NEAR(w.rig.hits[0].distance, glm::distance(ray.origin, w.rig.hits[0].point), 1e-3f);
}

TEST(ObjectClickMgr, ATapOnEmptySkyRaisesNothing) {
    TapWorld w;
    w.rig.MakeBox("Box", {0, 0, 0});
    // The box is there so that the silence comes from the ray missing it, not from a scene with
    // nothing to hit.
    w.world.Tap({540, 2300});
    EXPECT_TRUE(w.rig.hits.empty());
}

TEST(ObjectClickMgr, AReleaseWhosePressWasNotSeenIsMeasuredFromTheScreenOrigin) {
    TapWorld w;
    engine::GameObject* piece = w.rig.MakeBox("Piece", {0, 0, 0});
    // A box under the bottom-left corner of the screen.
    engine::GameObject* corner =
        w.rig.MakeBox("Corner", w.rig.camera->ScreenToWorldPoint({0.5f, 0.5f, 6.0f}));
    const glm::vec2 onPiece = w.rig.ScreenOf({0, 0, 0});

    // With no press recorded the start counts as (0, 0), so this release lies far more than a
    // pixel away even though the pointer never moved.
    w.rig.UnseenPressThenRelease(onPiece, onPiece);
    EXPECT_TRUE(w.rig.hits.empty()) << "a drag from the origin";

    // From (0, 0) to (0.5, 0.5) is about 0.71 pixels, so this counts as a tap, and the ray goes
    // through the release point rather than the unseen press.
    w.rig.UnseenPressThenRelease(onPiece, {0.5f, 0.5f});
    ASSERT_EQ(w.rig.hits.size(), 1u);
    EXPECT_EQ(w.rig.LastHitObject(), corner);

    // Every release forgets its press, tap or not.
    w.world.Tap(onPiece);
    ASSERT_EQ(w.rig.hits.size(), 2u);
    EXPECT_EQ(w.rig.LastHitObject(), piece);
    // Had the tap above left its press behind, this release at the same point would be at distance
    // zero and raise a third hit.
    w.rig.UnseenPressThenRelease(onPiece, onPiece);
    EXPECT_EQ(w.rig.hits.size(), 2u);
}

TEST(ObjectClickMgr, WithoutACameraATapIsDroppedWithAWarning) {
    TapWorld w;
    w.rig.MakeBox("Box", {0, 0, 0});
    const glm::vec2 point = w.rig.ScreenOf({0, 0, 0});
    // Only the manager loses its camera. The point was worked out beforehand and lies on the box,
    // so the missing camera is the one reason for no hit.
    w.rig.clicks->_camera = nullptr;
    engine::ScopedQuietLog quiet;
    engine::LogCapture log;
    w.world.Tap(point);
    EXPECT_TRUE(w.rig.hits.empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

TEST(ObjectClickMgr, ATapWhileAViewIsShownOverTheBoardCameraGoesThroughThatView) {
    TapWorld w;
    // Two boxes side by side: the board camera sees them from the -z side, the top view from above.
    engine::GameObject* left = w.rig.MakeBox("Left", {-2, 0, 0});
    engine::GameObject* right = w.rig.MakeBox("Right", {2, 0, 0});
    engine::GameObject* topObject = engine::CreateGameObject("TopView");
    topObject->GetTransform()->SetPosition({0, 12, 0});
    topObject->GetTransform()->SetEulerAngles({90, 0, 0});
    auto* top = topObject->AddComponent<engine::Camera>();
    top->SetDepth(1);
    topObject->SetActive(false);
    w.world.Step();

    // Both points are projected while the top view is still inactive; each is then tapped under
    // the camera it was computed for.
    const glm::vec2 leftSeenFromAbove = glm::vec2(top->WorldToScreenPoint({-2, 0, 0}));
    const glm::vec2 rightSeenByTheBoard = w.rig.ScreenOf({2, 0, 0});
    w.world.Tap(rightSeenByTheBoard);
    EXPECT_EQ(w.rig.LastHitObject(), right);

    topObject->SetActive(true);
    w.world.Tap(leftSeenFromAbove);
    EXPECT_EQ(w.rig.LastHitObject(), left) << "the tap went through the hidden board camera";
    EXPECT_EQ(skyline::ObjectClickMgr::ViewThrough(w.rig.camera, leftSeenFromAbove), top);
    // A view below the board camera is drawn over by it, so the board camera stays the one tapped.
    top->SetDepth(-1);
    EXPECT_EQ(skyline::ObjectClickMgr::ViewThrough(w.rig.camera, leftSeenFromAbove), w.rig.camera);
}

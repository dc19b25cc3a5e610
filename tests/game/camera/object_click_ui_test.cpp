// A tap on a screen button reaches the button and, through the same release, the piece behind it.
#include "game/camera/object_click_mgr.h"

#include "tap_rig.h"

#include "engine/backend/headless/headless_world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

using camera_testing::TapRig;

TEST(ObjectClickMgr, ATapOnAButtonOverAPieceReachesBoth) {
    engine::HeadlessWorld world;
    TapRig rig(world);
    engine::GameObject* piece = rig.MakeBox("Piece", {0, 0, 0});
    const glm::vec2 point = rig.ScreenOf({0, 0, 0});
    auto* canvas = engine::CreateGameObject("Canvas")->AddComponent<engine::Canvas>();
    engine::GameObject* buttonObject = engine::CreateGameObject("Button", canvas->GetTransform());
    engine::RectTransform* rect = engine::RequireRectTransform(*buttonObject);
    // With both anchors in the bottom-left corner, the anchored position is an offset from that
    // corner, so the screen point can be used directly to put the button over the piece.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetSizeDelta({300, 300});
    rect->SetAnchoredPosition(point);
    buttonObject->AddComponent<engine::Image>();
    int buttonClicks = 0;
    buttonObject->AddComponent<engine::Button>()->OnClick().Add([&buttonClicks] { ++buttonClicks; });
    // One frame passes between building the button and tapping it.
    world.Step();

    world.Tap(point);
    EXPECT_EQ(buttonClicks, 1);
    // The button does not swallow the tap: a single release gives one click and one object hit,
    // neither repeated.
    ASSERT_EQ(rig.hits.size(), 1u);
    EXPECT_EQ(rig.LastHitObject(), piece);
}

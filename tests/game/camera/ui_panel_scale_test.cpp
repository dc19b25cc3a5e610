/*
 * Checks how a panel is scaled and sized to the screen's safe area, on a headless world of 1080 by
 * 2340. The fixture builds the panel, each test sets a safe area and steps the world, and the
 * result is read back from the rect transform. A step has to come between the two, because the
 * component reacts in its update. The last test is separate and looks up fields of two camera
 * components by name.
 */
#include "game/camera/ui_panel_scale.h"
#include "game/camera/view_change.h"

#include "engine/backend/headless/headless_world.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/input/screen.h"
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

using skyline::UIPanelScale;

namespace {

struct Panel : ::testing::Test {
    engine::HeadlessWorld world{1080, 2340};
    engine::RectTransform* rect = nullptr;

    void SetUp() override {
        engine::GameObject* go = engine::CreateGameObject("Panel");
        rect = engine::RequireRectTransform(*go);
        go->AddComponent<UIPanelScale>();
    }
    // The safe area is set through static calls and not on the world, so it is cleared here to
    // keep one test's area out of the next.
    void TearDown() override { engine::Screen::ClearSafeArea(); }
};

} // namespace

TEST_F(Panel, FitsTheDesignInsideTheSafeAreaAndStretchesToFillIt) {
    struct Case {
        engine::Rect safeArea;
        float scale;
        glm::vec2 size;
    };
    // The smaller of the two ratios to 1080 by 2340 is the scale, and the size is the safe area
    // divided by it. For 1080 by 2000 the ratios are 1 and 0.8547, so the width becomes 1080 /
    // 0.8547 = 1263.6 while the height stays 2340.
    for (const Case c : {Case{{0, 0, 1080, 2340}, 1.0f, {1080, 2340}},
                         Case{{0, 100, 1080, 2000}, 2000.0f / 2340.0f, {1263.6f, 2340}},
                         Case{{0, 0, 540, 2340}, 0.5f, {1080, 4680}}}) {
        engine::Screen::SetSafeArea(c.safeArea);
        world.Step();
        EXPECT_FLOAT_EQ(rect->LocalScale().x, c.scale);
        EXPECT_FLOAT_EQ(rect->LocalScale().y, c.scale);
        EXPECT_EQ(rect->LocalScale().z, 1.0f);
        EXPECT_NEAR(rect->SizeDelta().x, c.size.x, 1e-2f);
        EXPECT_NEAR(rect->SizeDelta().y, c.size.y, 1e-2f);
    }
}

TEST_F(Panel, RefreshesOnlyWhenTheSafeAreaChangesSize) {
    engine::Screen::SetSafeArea({0, 0, 1080, 2000});
    world.Step();
    rect->SetSizeDelta({7, 7}); // a mark that only a refresh would overwrite

    engine::Screen::SetSafeArea({0, 340, 1080, 2000}); // the notch moves; the size stays
    world.StepFrames(3);
    EXPECT_EQ(rect->SizeDelta(), glm::vec2(7, 7));

    engine::Screen::SetSafeArea({0, 240, 1080, 2100});
    world.Step();
    EXPECT_NEAR(rect->SizeDelta().y, 2340.0f, 1e-2f);
}

TEST(CameraComponents, EveryFieldCanBeFoundByItsName) {
    engine::HeadlessWorld world;
    engine::GameObject* go = engine::CreateGameObject("Camera rig");
    engine::RequireRectTransform(*go);
    struct Case {
        engine::Component* component;
        std::vector<const char*> names;
    };
    const std::vector<Case> cases{
        {go->AddComponent<skyline::ViewChange>(),
         {"Instance", "ChangeProjection", "_changing", "ProjectionChangeTime", "_currentT"}},
        {go->AddComponent<UIPanelScale>(), {"TargetSizeDelta", "_rect", "_lastSize"}},
    };
    for (const Case& c : cases) {
        for (const char* name : c.names) {
            EXPECT_TRUE(c.component->FindField(name).has_value()) << name;
        }
    }
}

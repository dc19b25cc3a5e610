#include "game/camera/panel_shape.h"
#include "game/camera/screen_shape.h"
#include "game/camera/ui_panel_scale.h"

#include "engine/backend/headless/headless_world.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/input/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

using namespace skyline;

TEST(ScreenShape, TheSafeAreasAspectChoosesTheLayout) {
    struct Case {
        glm::vec2 size;
        ScreenShape shape;
        bool wide;
        float shortSide;
    };
    const Case cases[] = {
        {{540, 1170}, ScreenShape::Portrait, false, 1080},  // the default window
        {{390, 763}, ScreenShape::Portrait, false, 1080},   // a phone's safe area under its notch
        {{1080, 1728}, ScreenShape::Portrait, false, 1080}, // 16:10 upright, the first portrait
        {{1080, 1700}, ScreenShape::Tablet, false, 1800},
        {{768, 1024}, ScreenShape::Tablet, false, 1800},
        {{1000, 1000}, ScreenShape::Tablet, false, 1800},
        {{1024, 768}, ScreenShape::Tablet, true, 1800},
        {{1280, 800}, ScreenShape::Landscape, true, 1080}, // 16:10, the first landscape
        {{1280, 720}, ScreenShape::Landscape, true, 1080},
        {{750, 390}, ScreenShape::Landscape, true, 1080}, // a phone turned, beside its notch
        {{0, 0}, ScreenShape::Portrait, false, 1080},     // no screen yet: the phone's portrait
    };
    for (const Case& c : cases) {
        const ScreenLayout layout = LayoutForSafeArea(c.size);
        EXPECT_EQ(layout.shape, c.shape) << c.size.x << " x " << c.size.y;
        EXPECT_EQ(layout.wide, c.wide) << c.size.x << " x " << c.size.y;
        EXPECT_EQ(layout.designShortSide, c.shortSide) << c.size.x << " x " << c.size.y;
    }
    EXPECT_EQ(ShapeName(ScreenShape::Tablet), "tablet");
}

namespace {

// The play screen's panel: UIPanelScale with the shape beside it, on a canvas.
struct ShapedPanel : ::testing::Test {
    engine::HeadlessWorld world{1280, 720};
    engine::RectTransform* rect = nullptr;

    void SetUp() override {
        engine::GameObject* canvas = engine::CreateGameObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* go = engine::CreateGameObject("Panel", canvas->GetTransform());
        rect = engine::RequireRectTransform(*go);
        go->AddComponent<UIPanelScale>();
        go->AddComponent<PanelShape>();
    }
    void TearDown() override { engine::Screen::ClearSafeArea(); }

    glm::vec2 Centre() const {
        const auto corners = rect->GetWorldCorners();
        return (corners[0] + corners[2]) * 0.5f;
    }
};

} // namespace

TEST_F(ShapedPanel, ScalesByTheShortSideAndFollowsATurnedPhoneOnTheNextFrame) {
    struct Case {
        glm::ivec2 screen;
        engine::Rect safe;
        float scale;
        glm::vec2 size;
    };
    const Case cases[] = {
        {{1280, 720}, {0, 0, 1280, 720}, 720.0f / 1080.0f, {1920, 1080}},
        // Upright with the notch on top and the home bar below.
        {{390, 844}, {0, 34, 390, 763}, 390.0f / 1080.0f, {1080, 763 * 1080.0f / 390.0f}},
        // Turned: the notch on the left.
        {{844, 390}, {47, 21, 750, 369}, 369.0f / 1080.0f, {750 * 1080.0f / 369.0f, 1080}},
        // A tablet lays the UI out on a larger panel.
        {{768, 1024}, {0, 0, 768, 1024}, 768.0f / 1800.0f, {1800, 2400}},
    };
    for (const Case& c : cases) {
        engine::Screen::SetSize(c.screen.x, c.screen.y);
        engine::Screen::SetSafeArea(c.safe);
        world.Step();
        EXPECT_NEAR(rect->LocalScale().x, c.scale, 1e-5f) << c.screen.x;
        EXPECT_NEAR(rect->SizeDelta().x, c.size.x, 0.05f) << c.screen.x;
        EXPECT_NEAR(rect->SizeDelta().y, c.size.y, 0.05f) << c.screen.x;
        // Exactly over the safe area, wherever the notch has put it.
        EXPECT_NEAR(Centre().x, c.safe.Center().x, 0.01f) << c.screen.x;
        EXPECT_NEAR(Centre().y, c.safe.Center().y, 0.01f) << c.screen.x;
    }
}

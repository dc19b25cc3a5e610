#include "engine/ui/screen_cover.h"

#include "engine/backend/headless/headless_world.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/input/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_place.h"
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(ScreenCover, CoversTheWholeScreenFromInsideAScaledPanelOffItsCentre) {
    HeadlessWorld world{390, 844};
    GameObject* canvas = CreateGameObject("Canvas");
    canvas->AddComponent<Canvas>();
    // A safe-area panel under a notch: half scale, 34 px up from the bottom and 47 down from the top.
    RectTransform* panel = RequireRectTransform(*CreateGameObject("Panel", canvas->GetTransform()));
    RectPlace::Pinned(edge::BottomLeft, {0, 34}, {780, 1526}).ApplyTo(*panel);
    panel->SetLocalScale({0.5f, 0.5f, 1.0f});
    GameObject* shade = CreateGameObject("Shade", panel->GetTransform());
    RectTransform* rect = RequireRectTransform(*shade);
    RectPlace::Fill(100.0f).ApplyTo(*rect);
    shade->AddComponent<ScreenCover>();
    world.Step();
    EXPECT_EQ(rect->GetScreenBounds(), (Rect{0, 0, 390, 844}));
    Screen::SetSize(844, 390); // a turned screen: the panel stays, the cover follows the screen
    world.Step();
    EXPECT_EQ(rect->GetScreenBounds(), (Rect{0, 0, 844, 390}));
}

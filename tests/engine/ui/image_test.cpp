/*
 * Checks that an image's sprite reaches the draw list and that SetNativeSize fits the rectangle to
 * the sprite.
 */
#include "engine/backend/headless/headless_world.h"
#include "engine/render/sprite.h"
#include "engine/ui/ui_draw.h"
#include "engine/ui/ui_scene.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace ui_scene;

TEST(Image, DrawCarriesItsSprite) {
    HeadlessWorld world(1080, 2340);
    Image* image = MakeImage(MakeCanvas(), "tip", {100, 100}, {10, 10});
    image->SetSprite(Sprite::Create("tip", Texture2D::Create("t", 64, 32)));
    world.Step();
    const auto draws = BuildUiDrawList();
    // Stops the test here if the list is empty, since the next line reads its first entry.
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(std::get<UiImageDraw>(draws[0]).sprite, image->GetSprite());
}

TEST(Image, SetNativeSizeTakesTheSpritesPixels) {
    HeadlessWorld world(1080, 2340);
    Canvas* canvas = MakeCanvas();
    Image* image = MakeImage(canvas, "tip", {100, 100}, {10, 10});
    RectTransform* rt = image->GetRectTransform();
    rt->SetAnchorMax({1, 1}); // stretched: the size follows the canvas
    const glm::vec2 stretched = rt->GetRect().Size();
    image->SetNativeSize(); // no sprite: nothing changes
    EXPECT_EQ(rt->GetRect().Size(), stretched);
    image->SetSprite(Sprite::Create("tip", Texture2D::Create("t", 128, 64)));
    image->SetNativeSize();
    EXPECT_EQ(rt->GetRect().Size(), glm::vec2(128, 64));
    // Between separate anchors the size would keep following the canvas, so taking 128 x 64 for
    // good means bringing both anchors to one point.
    EXPECT_EQ(rt->AnchorMax(), rt->AnchorMin());
}

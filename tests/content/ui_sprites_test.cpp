// The UI's painted pictures: a plate covers exactly its rounded rectangle, and every picture is
// made once per runtime, shared within it and gone with it.
#include "content/ui/ui_sprites.h"
#include "engine/backend/headless/headless_world.h"
#include "engine/render/texture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace skyline::content;

namespace {

// How much of pixel (x, y) a rounded rectangle of the whole w x h with corner radius r covers,
// antialiased over one pixel as the plates are: from the distance of the pixel's centre to the
// rectangle's edge.
double CoverageOfRoundedRect(int x, int y, int w, int h, int r) {
    const double px = std::abs(x + 0.5 - w / 2.0) - (w / 2.0 - r);
    const double py = std::abs(y + 0.5 - h / 2.0) - (h / 2.0 - r);
    const double outside = std::hypot(std::max(px, 0.0), std::max(py, 0.0));
    const double inside = std::min(std::max(px, py), 0.0);
    return std::clamp(0.5 - (outside + inside - r), 0.0, 1.0);
}

TEST(UiSprites, PlatesCoverTheirRoundedRectangleAtEveryPixel) {
    engine::HeadlessWorld world;
    struct Case {
        int width, height, radius, radiusDrawn;
    };
    // Square corners, a small and a large radius, odd sizes, a radius too large for the plate (it
    // is clamped to half the shorter side) and a plate one pixel high.
    const Case cases[] = {{6, 4, 0, 0},   {20, 12, 3, 3}, {41, 30, 15, 15},
                          {17, 9, 30, 4}, {64, 1, 8, 0},  {150, 150, 48, 48}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " r " << c.radius);
        const auto plate = RoundedPlate(c.width, c.height, c.radius);
        ASSERT_NE(plate, nullptr);
        const engine::Texture2D& texture = *plate->Texture();
        ASSERT_EQ(texture.Size(), glm::ivec2(c.width, c.height));
        int wrong = 0;
        for (int y = 0; y < c.height; ++y) {
            for (int x = 0; x < c.width; ++x) {
                const glm::vec4 pixel = texture.GetPixel(x, y);
                const double expected = CoverageOfRoundedRect(x, y, c.width, c.height, c.radiusDrawn);
                wrong += pixel.r != 1.0f || pixel.g != 1.0f || pixel.b != 1.0f ||
                         std::abs(pixel.a - expected) > 1.0 / 255.0;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

TEST(UiSprites, PicturesAreSharedWithinARuntimeAndEndWithIt) {
    std::weak_ptr<engine::Sprite> plate, icon, onSwitch;
    {
        engine::HeadlessWorld world;
        plate = RoundedPlate(30, 20, 6);
        icon = IconSprite(Icon::Star, 48);
        onSwitch = SwitchSprite(true, 60, 30, {0.2f, 0.6f, 0.3f, 1.0f});
        EXPECT_EQ(RoundedPlate(30, 20, 6), plate.lock());
        EXPECT_EQ(IconSprite(Icon::Star, 48), icon.lock());
        EXPECT_EQ(SwitchSprite(true, 60, 30, {0.2f, 0.6f, 0.3f, 1.0f}), onSwitch.lock());
        // Any difference in what is asked for is a picture of its own.
        EXPECT_NE(RoundedPlate(30, 20, 7), plate.lock());
        EXPECT_NE(IconSprite(Icon::Star, 47), icon.lock());
        EXPECT_NE(SwitchSprite(true, 60, 30, {0.2f, 0.6f, 0.31f, 1.0f}), onSwitch.lock());
        EXPECT_NE(SwitchSprite(false, 60, 30, {0.2f, 0.6f, 0.3f, 1.0f}), onSwitch.lock());
    }
    EXPECT_TRUE(plate.expired());
    EXPECT_TRUE(icon.expired());
    EXPECT_TRUE(onSwitch.expired());
}

} // namespace

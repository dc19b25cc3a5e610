// The desktop icon the content paints: see-through outside its rounded square, the theme's blocks
// rising left to right inside it.
#include "content/icon/app_icon.h"

#include "content/themes/theme.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Pixel {
    int r, g, b, a;
};

Pixel At(const std::vector<std::uint8_t>& pixels, int size, float x, float y) {
    const auto column = static_cast<std::size_t>(x * static_cast<float>(size));
    const auto row = static_cast<std::size_t>(y * static_cast<float>(size));
    const std::uint8_t* p = &pixels[(row * static_cast<std::size_t>(size) + column) * 4];
    return {p[0], p[1], p[2], p[3]};
}

bool Near(const Pixel& p, glm::vec3 colour) {
    return std::abs(p.r - std::lround(colour.r * 255)) <= 2 &&
           std::abs(p.g - std::lround(colour.g * 255)) <= 2 &&
           std::abs(p.b - std::lround(colour.b * 255)) <= 2;
}

} // namespace

TEST(AppIcon, CornersAreSeeThroughAndTheBlocksRiseInTheThemesColours) {
    constexpr int size = 128;
    const auto pixels = skyline::content::PaintAppIcon(size);
    ASSERT_EQ(pixels.size(), std::size_t{size * size * 4});
    EXPECT_EQ(At(pixels, size, 0.005f, 0.005f).a, 0);
    EXPECT_EQ(At(pixels, size, 0.995f, 0.995f).a, 0);
    EXPECT_EQ(At(pixels, size, 0.5f, 0.5f).a, 255);
    const auto& blocks = skyline::content::Themes().front().blocks;
    // The front of block h, just above the ground: its own colour; above the block of height 1 but
    // below that of height 4, sky.
    for (int h = 1; h <= 4; ++h) {
        const float x = 0.14f + 0.195f * static_cast<float>(h - 1);
        EXPECT_TRUE(Near(At(pixels, size, x, 0.25f), blocks[static_cast<std::size_t>(h - 1)])) << h;
    }
    EXPECT_FALSE(Near(At(pixels, size, 0.14f, 0.6f), blocks[0]));
    EXPECT_TRUE(Near(At(pixels, size, 0.14f + 0.195f * 3, 0.6f), blocks[3]));
    EXPECT_EQ(skyline::content::PaintAppIcon(4).size(), std::size_t{16 * 16 * 4});
}

// The icon the content paints: see-through outside its rounded square, the theme's blocks rising
// left to right inside it; the full-bleed one for phones opaque to its edges with the blocks where a
// launcher's mask keeps them.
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

TEST(AppIcon, AFullBleedIconIsOpaqueToItsEdgesWithTheBlocksInsideTheMaskablesSafeCircle) {
    constexpr int size = 192;
    const auto pixels = skyline::content::PaintAppIcon(size, skyline::content::IconShape::FullBleed);
    const auto& theme = skyline::content::Themes().front();
    for (const float corner : {0.002f, 0.998f}) {
        EXPECT_EQ(At(pixels, size, corner, corner).a, 255);
        EXPECT_EQ(At(pixels, size, corner, 1.0f - corner).a, 255);
    }
    EXPECT_TRUE(Near(At(pixels, size, 0.5f, 0.02f), theme.ground * 0.9f)) << "the ground runs to the bottom";
    // Every pixel of a block or the sign lies within 0.4 of the side from the middle.
    int inked = 0;
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
            const float x = (static_cast<float>(column) + 0.5f) / size;
            const float y = (static_cast<float>(row) + 0.5f) / size;
            const Pixel p = At(pixels, size, x, y);
            bool block = Near(p, theme.signMet);
            for (const glm::vec3& colour : theme.blocks) {
                block = block || Near(p, colour);
            }
            if (block) {
                ++inked;
                EXPECT_LE(std::hypot(x - 0.5f, y - 0.5f), 0.4f) << x << ", " << y;
            }
        }
    }
    EXPECT_GT(inked, size * size / 20) << "the blocks are there, and not small";
}

// The palette pictures: a block's picture is in the block's colour and every height's picture shows
// a different mark, so the heights tell apart without colour.
#include "content/sprites/height_sprites.h"
#include "content/themes/theme.h"

#include <gtest/gtest.h>

using namespace skyline::content;

namespace {

// The picture's middle (where the number is) reduced to ink or not, one flag per texel.
std::vector<bool> InkMask(const engine::Texture2D& texture, glm::vec3 background) {
    std::vector<bool> mask;
    for (int y = 12; y < texture.Height() - 12; ++y) {
        for (int x = 12; x < texture.Width() - 12; ++x) {
            const glm::vec3 c(texture.GetPixel(x, y));
            mask.push_back(glm::length(c - background) > 0.25f);
        }
    }
    return mask;
}

} // namespace

TEST(HeightSprites, EachHeightShowsItsOwnNumberOnItsBlocksColour) {
    for (const Theme& theme : Themes()) {
        SCOPED_TRACE(theme.token);
        std::vector<std::vector<bool>> marks;
        for (int h = 0; h <= skyline::kTallestBlock; ++h) {
            auto sprite = MakeHeightSprite(theme, h);
            ASSERT_NE(sprite, nullptr);
            EXPECT_EQ(sprite->Name(), std::to_string(h));
            const engine::Texture2D& texture = *sprite->Texture();
            const glm::vec3 fill(texture.GetPixel(kHeightSpriteSize / 4, kHeightSpriteSize / 3));
            if (h > 0) {
                EXPECT_LT(glm::length(fill - theme.blocks[static_cast<size_t>(h - 1)]), 0.08f) << h;
            }
            marks.push_back(InkMask(texture, fill));
            const auto inked = std::count(marks.back().begin(), marks.back().end(), true);
            EXPECT_GT(inked, 600) << "height " << h << " shows no number";
        }
        for (size_t a = 0; a < marks.size(); ++a) {
            for (size_t b = 0; b < a; ++b) {
                EXPECT_NE(marks[a], marks[b]) << "heights " << a << " and " << b << " look alike";
            }
        }
    }
}

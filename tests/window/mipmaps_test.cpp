// Mipmaps made on the CPU: each level halves the one above it, and the levels are the driver's own.
#include "gl_fixture.h"

#include "engine/backend/window/mipmaps.h"

#include <algorithm>
#include <cstdlib>

namespace engine::window::testing {
namespace {

// Each value becomes one opaque texel with equal red, green and blue, so a case lists one number
// per texel, row after row.
std::vector<uint8_t> Grey(std::initializer_list<int> values) {
    std::vector<uint8_t> rgba;
    for (int v : values) {
        rgba.insert(rgba.end(), {uint8_t(v), uint8_t(v), uint8_t(v), 255});
    }
    return rgba;
}

TEST(Mipmaps, EachLevelHalvesTheOneAboveIt) {
    struct Case {
        const char* what;
        int width, height;
        std::vector<uint8_t> rgba;
        int halfWidth, halfHeight;
        std::vector<uint8_t> half;
    };
    // Results are compared exactly, so the rounding matters: 200 and 255 average 227.5 and must
    // give 228. In the 3 x 3 case both sides halve to 1, and the 90 must come through undiluted by
    // the zeros round it.
    const Case cases[] = {
        {"a 2 x 2 block gives its mean, rounded", 2, 2, Grey({10, 20, 30, 40}), 1, 1, Grey({25})},
        {"pairs side by side", 4, 1, Grey({0, 100, 200, 255}), 2, 1, Grey({50, 228})},
        {"an odd side keeps its middle", 3, 3, Grey({0, 0, 0, 0, 90, 0, 0, 0, 0}), 1, 1, Grey({90})},
        {"a one-texel side stays one texel", 1, 2, Grey({7, 9}), 1, 1, Grey({8})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MipLevel half = HalfLevel(c.rgba.data(), c.width, c.height);
        EXPECT_EQ(half.width, c.halfWidth);
        EXPECT_EQ(half.height, c.halfHeight);
        EXPECT_EQ(half.rgba, c.half);
    }
}

using MipmapsOnTheGpu = GlFixture;

// Sides that are not powers of two blend unevenly; the game's plates and icons have such sizes.
TEST_F(MipmapsOnTheGpu, LevelsAreTheOnesTheDriverMakesItself) {
    for (const glm::ivec2 size : {glm::ivec2(64, 32), glm::ivec2(93, 93), glm::ivec2(151, 77)}) {
        SCOPED_TRACE(::testing::Message() << size.x << " x " << size.y);
        std::vector<uint8_t> rgba(static_cast<size_t>(size.x * size.y * 4));
        // The fixed seed gives the same noise on every run, so a failing level can be reproduced.
        std::srand(7);
        std::generate(rgba.begin(), rgba.end(), [] { return static_cast<uint8_t>(std::rand() & 255); });
        GLuint textures[2];
        glGenTextures(2, textures);
        glBindTexture(GL_TEXTURE_2D, textures[0]);
        // Fills whichever texture is bound, so the bind has to come first.
        UploadWithMipmaps(rgba.data(), size.x, size.y);
        glBindTexture(GL_TEXTURE_2D, textures[1]);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        glGenerateMipmap(GL_TEXTURE_2D);

        // The read-back buffers hold exactly width * height * 4 bytes; rows padded to a wider
        // alignment would run past their end.
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        int level = 0;
        // Walks down to 1 x 1, halving with the remainder dropped: 93 goes 46, 23, 11, 5, 2, 1.
        // The clamp keeps the shorter side at 1 while the longer one still shrinks, as in 2 x 1 to
        // 1 x 1.
        for (glm::ivec2 at = size; at.x > 1 || at.y > 1;) {
            at = glm::max(at / 2, glm::ivec2(1));
            ++level;
            std::vector<uint8_t> ours(static_cast<size_t>(at.x * at.y * 4));
            std::vector<uint8_t> drivers(ours.size());
            glBindTexture(GL_TEXTURE_2D, textures[0]);
            glGetTexImage(GL_TEXTURE_2D, level, GL_RGBA, GL_UNSIGNED_BYTE, ours.data());
            glBindTexture(GL_TEXTURE_2D, textures[1]);
            glGetTexImage(GL_TEXTURE_2D, level, GL_RGBA, GL_UNSIGNED_BYTE, drivers.data());
            int apart = 0;
            for (size_t i = 0; i < ours.size(); ++i) {
                apart = std::max(apart, std::abs(int(ours[i]) - int(drivers[i])));
            }
            // One step of 255 leaves room for rounding that differs between the two.
            EXPECT_LE(apart, 1) << "level " << level;
        }
        // The context outlives this test, so the textures would stay in it otherwise.
        glDeleteTextures(2, textures);
    }
}

} // namespace
} // namespace engine::window::testing

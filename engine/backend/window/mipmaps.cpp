/*
 * Builds a texture's smaller levels by repeated bilinear halving in integer arithmetic. HalfLevel
 * works out the sample positions per axis once, then blends four texels for each output texel;
 * UploadWithMipmaps feeds each level back in as the source of the next.
 */
#include "engine/backend/window/mipmaps.h"

#include <algorithm>
#include <cmath>

namespace engine::window {
namespace {

// Where a texel of the smaller level samples the larger one along one axis: the texel before its
// centre and the share of the one after, in 256ths.
struct Tap {
    // Neighbouring texels along the axis, both the last one at the far edge; the weight, 0 to 255,
    // is the share of the second.
    int first;
    int second;
    int weight;
};

std::vector<Tap> Taps(int from, int to) {
    std::vector<Tap> taps(static_cast<size_t>(to));
    for (int i = 0; i < to; ++i) {
        const float centre = (static_cast<float>(i) + 0.5f) / static_cast<float>(to);
        // Subtracting 128 moves from texel edges to texel centres. From 4 to 2, texel 0 gives 256
        // - 128 = 128: texels 0 and 1, half each. From 3 to 1 gives 256: texel 1 alone.
        const int fixed = static_cast<int>(std::lround(centre * static_cast<float>(from) * 256.0f)) - 128;
        const int first = std::min(fixed >> 8, from - 1);
        taps[static_cast<size_t>(i)] = {first, std::min(first + 1, from - 1), fixed & 255};
    }
    return taps;
}

// Adding 128 rounds to nearest: 10 and 20 at weight 128 give 10 + (1408 >> 8) = 15. The result
// stays between a and b, so it fits a byte.
int Blend(int a, int b, int weight) { return a + (((b - a) * weight + 128) >> 8); }

} // namespace

MipLevel HalfLevel(const uint8_t* rgba, int width, int height) {
    MipLevel level{std::max(width / 2, 1), std::max(height / 2, 1), {}};
    level.rgba.resize(static_cast<size_t>(level.width) * static_cast<size_t>(level.height) * 4);
    const std::vector<Tap> columns = Taps(width, level.width);
    const std::vector<Tap> rows = Taps(height, level.height);
    const auto texel = [&](int x, int y) { return rgba + (static_cast<size_t>(y) * width + x) * 4; };
    uint8_t* out = level.rgba.data();
    for (const Tap& row : rows) {
        for (const Tap& column : columns) {
            const uint8_t* a = texel(column.first, row.first);
            const uint8_t* b = texel(column.second, row.first);
            const uint8_t* c = texel(column.first, row.second);
            const uint8_t* d = texel(column.second, row.second);
            for (int channel = 0; channel < 4; ++channel, ++out) {
                const int below = Blend(a[channel], b[channel], column.weight);
                const int above = Blend(c[channel], d[channel], column.weight);
                *out = static_cast<uint8_t>(Blend(below, above, row.weight));
            }
        }
    }
    return level;
}

void UploadWithMipmaps(const uint8_t* rgba, int width, int height) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    MipLevel level;
    // Runs until both sides are 1: 8 x 2 is followed by 4 x 1, 2 x 1 and 1 x 1.
    for (int index = 1; width > 1 || height > 1; ++index) {
        MipLevel next = HalfLevel(rgba, width, height);
        // Replaced after the new level is complete, because from the second round on rgba points
        // into the old one's pixels.
        level = std::move(next);
        rgba = level.rgba.data();
        width = level.width;
        height = level.height;
        glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

} // namespace engine::window

#include "content/sprites/height_sprites.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace skyline::content {
namespace {

// Rows top to bottom, five bits each (most significant bit on the left).
constexpr std::array<std::array<unsigned, 7>, 10> kDigits = {{
    {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E},
    {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E},
    {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F},
    {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E},
    {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02},
    {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E},
    {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E},
    {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08},
    {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E},
    {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C},
}};

// Inside a rounded rectangle of the whole texture less `margin`, with corner radius r.
bool InsideRounded(int x, int y, int size, int margin, int r) {
    const int lo = margin, hi = size - 1 - margin;
    if (x < lo || x > hi || y < lo || y > hi) {
        return false;
    }
    const int cx = std::clamp(x, lo + r, hi - r), cy = std::clamp(y, lo + r, hi - r);
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}

} // namespace

void PaintDigit(engine::Texture2D& texture, int digit, int x, int y, int scale, glm::vec4 colour) {
    const auto& rows = kDigits[static_cast<size_t>(std::clamp(digit, 0, 9))];
    for (int row = 0; row < 7; ++row) {
        for (int col = 0; col < 5; ++col) {
            if (rows[static_cast<size_t>(row)] & (0x10u >> col)) {
                texture.Fill({x + col * scale, y + (6 - row) * scale}, {scale, scale}, colour);
            }
        }
    }
}

std::shared_ptr<engine::Sprite> MakeHeightSprite(const Theme& theme, int height) {
    const int size = kHeightSpriteSize;
    auto texture = engine::Texture2D::Create(theme.token + "_height" + std::to_string(height), size, size,
                                             glm::vec4(0.0f));
    const glm::vec3 fill = height == 0 ? glm::mix(theme.ground, glm::vec3(1.0f), 0.5f)
                                       : theme.blocks[static_cast<size_t>(height - 1)];
    const glm::vec3 border = height == 0 ? glm::vec3(0.45f) : glm::mix(fill, glm::vec3(0.0f), 0.35f);
    const glm::vec4 rim(border, 1.0f);
    // Row by row, each run of one colour filled at once. A lighter top half gives the tile the look
    // of a lit block face.
    for (int y = 0; y < size; ++y) {
        const glm::vec4 face(glm::min(fill * (y > size / 2 ? 1.06f : 0.96f), glm::vec3(1.0f)), 1.0f);
        const glm::vec4* run = nullptr;
        int runStart = 0;
        for (int x = 0; x <= size; ++x) {
            const glm::vec4* colour = nullptr;
            if (x < size && InsideRounded(x, y, size, 2, 22)) {
                const bool onRim = !InsideRounded(x, y, size, 9, 16);
                const bool dash = height != 0 || ((x + y) / 10) % 2 == 0;
                colour = onRim && dash ? &rim : &face;
            }
            if (colour != run) {
                if (run != nullptr) {
                    texture->Fill({runStart, y}, {x - runStart, 1}, *run);
                }
                run = colour;
                runStart = x;
            }
        }
    }
    // The number: white over a dark outline on a block, plain dark ink on the pale eraser; 10 texels
    // a font pixel.
    const int scale = 10, w = 5 * scale, h = 7 * scale;
    const int x0 = (size - w) / 2, y0 = (size - h) / 2 + 8;
    const glm::vec4 ink = height == 0 ? glm::vec4(0.2f, 0.2f, 0.22f, 1.0f) : glm::vec4(1.0f);
    const glm::vec4 outline(0.1f, 0.08f, 0.12f, 1.0f);
    for (int oy = -3; oy <= 3 && height != 0; oy += 3) {
        for (int ox = -3; ox <= 3; ox += 3) {
            PaintDigit(*texture, height, x0 + ox, y0 + oy, scale, outline);
        }
    }
    PaintDigit(*texture, height, x0, y0, scale, ink);
    // One step per height along the foot.
    for (int step = 0; step < height; ++step) {
        texture->Fill({size / 2 - height * 9 + step * 18 + 2, 14}, {14, 10}, ink);
    }
    return engine::Sprite::Create(std::to_string(height), texture);
}

} // namespace skyline::content

#include "content/icon/app_icon.h"

#include "content/themes/theme.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace skyline::content {
namespace {

// A rectangle in units of the icon's side, (0, 0) at the bottom-left.
struct Rect {
    float left, bottom, right, top;
    [[nodiscard]] bool Holds(float x, float y) const {
        return x >= left && x < right && y >= bottom && y < top;
    }
};

// Inside the square with rounded corners of radius r (all in icon units).
bool InRoundedSquare(float x, float y, float r) {
    const float cx = std::clamp(x, r, 1.0f - r);
    const float cy = std::clamp(y, r, 1.0f - r);
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r && x >= 0.0f && x <= 1.0f && y >= 0.0f &&
           y <= 1.0f;
}

glm::vec4 Opaque(glm::vec3 colour) { return {colour, 1.0f}; }

// How much of the side the picture takes in a full-bleed icon: the blocks and the sign then stay
// inside the middle circle of radius 0.4 that every launcher's mask keeps.
constexpr float kFullBleedScale = 0.68f;

// The colour at one point of the picture, painted back to front.
glm::vec4 ColourAt(float x, float y, const Theme& theme, IconShape shape) {
    if (shape == IconShape::FullBleed) {
        x = 0.5f + (x - 0.5f) / kFullBleedScale;
        y = 0.5f + (y - 0.5f) / kFullBleedScale;
    } else if (!InRoundedSquare(x, y, 0.18f)) {
        return glm::vec4(0.0f);
    }
    glm::vec4 colour = Opaque(glm::mix(theme.sky, glm::vec3(1.0f), 0.25f * std::clamp(y, 0.0f, 1.0f)));
    constexpr float groundTop = 0.2f;
    if (y < groundTop) {
        colour = Opaque(theme.ground * 0.9f);
    }
    // Heights 1..4 from left to right, the steps equal as on the board.
    constexpr std::array<int, 4> heights{1, 2, 3, 4};
    for (std::size_t i = 0; i < heights.size(); ++i) {
        const float left = 0.12f + 0.195f * static_cast<float>(i);
        const float top = groundTop + 0.14f * static_cast<float>(heights[i]) + 0.03f;
        const Rect body{left, groundTop, left + 0.17f, top};
        if (body.Holds(x, y)) {
            const glm::vec3 block = theme.blocks[static_cast<std::size_t>(heights[i] - 1)];
            const bool roof = y > top - 0.035f;
            const bool shade = x > left + 0.13f;
            colour = Opaque(roof ? glm::mix(block, glm::vec3(1.0f), 0.35f) : shade ? block * 0.8f : block);
        }
    }
    // The sign at the row's end says how many a viewer on the left sees: all four.
    const float dx = x - 0.17f, dy = y - 0.84f;
    if (dx * dx + dy * dy < 0.085f * 0.085f) {
        colour = Opaque(theme.signMet);
    }
    return colour;
}

} // namespace

std::vector<std::uint8_t> PaintAppIcon(int size, IconShape shape) {
    size = std::max(size, 16);
    const Theme& theme = Themes().front();
    constexpr int samples = 4; // per axis: smooth edges without a rasteriser
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4);
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
            glm::vec4 sum(0.0f);
            for (int sy = 0; sy < samples; ++sy) {
                for (int sx = 0; sx < samples; ++sx) {
                    const float x =
                        (static_cast<float>(column) + (static_cast<float>(sx) + 0.5f) / samples) / size;
                    const float y =
                        (static_cast<float>(row) + (static_cast<float>(sy) + 0.5f) / samples) / size;
                    const glm::vec4 c = ColourAt(x, y, theme, shape);
                    sum += glm::vec4(glm::vec3(c) * c.a, c.a);
                }
            }
            sum /= static_cast<float>(samples * samples);
            const glm::vec3 straight = sum.a > 0.0f ? glm::vec3(sum) / sum.a : glm::vec3(0.0f);
            std::uint8_t* out = &pixels[(static_cast<std::size_t>(row) * static_cast<std::size_t>(size) +
                                         static_cast<std::size_t>(column)) *
                                        4];
            for (int channel = 0; channel < 3; ++channel) {
                out[channel] = static_cast<std::uint8_t>(
                    std::lround(std::clamp(straight[channel], 0.0f, 1.0f) * 255.0f));
            }
            out[3] = static_cast<std::uint8_t>(std::lround(std::clamp(sum.a, 0.0f, 1.0f) * 255.0f));
        }
    }
    return pixels;
}

} // namespace skyline::content

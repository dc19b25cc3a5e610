/*
 * Draws plates, icons and switches in code from signed distances instead of loading pictures. The
 * small shape functions are combined by three rules: min joins two shapes, max keeps their
 * overlap, and max with a negated distance cuts one out of the other. Paint turns the resulting
 * distance into alpha, while SwitchSprite does its own pixels because it needs two colours. The
 * three public functions keep each finished sprite in a static map by its arguments, so a repeated
 * request returns the same shared sprite.
 */
#include "content/ui/ui_sprites.h"

#include "engine/render/texture.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <numbers>
#include <string>
#include <tuple>
#include <vector>

namespace skyline::content {
namespace {

// Signed distances (negative inside) of the few shapes the icons are made of, in unit space where
// the icon spans -1..1 on both axes.
float Box(glm::vec2 p, glm::vec2 centre, glm::vec2 half) {
    // Per axis, how far the point lies beyond the box's side. With half sizes 0.5 and 0.3, the
    // point (0.8, 0.7) gives 0.3 and 0.4, so a distance of 0.5; (0.4, 0) gives -0.1 and -0.3, so
    // -0.1, the nearest side.
    const glm::vec2 d = glm::abs(p - centre) - half;
    return glm::length(glm::max(d, 0.0f)) + std::min(std::max(d.x, d.y), 0.0f);
}

float Circle(glm::vec2 p, glm::vec2 centre, float radius) { return glm::length(p - centre) - radius; }

// The width is the full thickness, half on each side of the radius: radius 0.4 and width 0.2 fill
// from 0.3 to 0.5.
float Ring(glm::vec2 p, glm::vec2 centre, float radius, float width) {
    return std::abs(Circle(p, centre, radius)) - width * 0.5f;
}

float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float width) {
    const glm::vec2 pa = p - a;
    const glm::vec2 ba = b - a;
    // The nearest point on the line as a fraction from a to b. Clamping it to 0..1 gives the
    // stroke round ends, which reach half the width past a and b. The two points must differ, as
    // their squared distance is the divisor.
    const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - width * 0.5f;
}

// Inside a convex polygon given counter-clockwise: the largest of the edge distances.
float Polygon(glm::vec2 p, const std::vector<glm::vec2>& points) {
    float d = -1e9f;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const glm::vec2 a = points[i];
        const glm::vec2 b = points[(i + 1) % points.size()];
        const glm::vec2 edge = glm::normalize(b - a);
        // The edge turned a quarter to the right, which points outwards only for counter-clockwise
        // corners; an edge along +x gives (0, -1), below it. Corners in the other order would turn
        // inside and outside around.
        const glm::vec2 outward{edge.y, -edge.x};
        d = std::max(d, glm::dot(p - a, outward));
    }
    return d;
}

float Star(glm::vec2 p) {
    // A five-pointed star as the union of five kites from the centre.
    float d = 1e9f;
    for (int k = 0; k < 5; ++k) {
        // The first tip points straight up at 90 degrees and the others follow every 72. The
        // notches lie 36 degrees to either side of a tip, at radius 0.4 against 0.95.
        const float tip =
            std::numbers::pi_v<float> / 2.0f + float(k) * 2.0f * std::numbers::pi_v<float> / 5.0f;
        const float left = tip + std::numbers::pi_v<float> / 5.0f;
        const float right = tip - std::numbers::pi_v<float> / 5.0f;
        const glm::vec2 t = 0.95f * glm::vec2(std::cos(tip), std::sin(tip));
        const glm::vec2 l = 0.4f * glm::vec2(std::cos(left), std::sin(left));
        const glm::vec2 r = 0.4f * glm::vec2(std::cos(right), std::sin(right));
        // Centre, right notch, tip, left notch is the counter-clockwise order that Polygon needs.
        d = std::min(d, Polygon(p, {glm::vec2(0.0f), r, t, l}));
    }
    return d;
}

float Gear(glm::vec2 p) {
    float d = Circle(p, {0, 0}, 0.62f);
    for (int k = 0; k < 8; ++k) {
        const float a = float(k) * std::numbers::pi_v<float> / 4.0f;
        const glm::vec2 dir{std::cos(a), std::sin(a)};
        // Each tooth starts at 0.55, inside the disc of radius 0.62, so it grows out of the disc
        // without a gap.
        d = std::min(d, Segment(p, dir * 0.55f, dir * 0.88f, 0.26f));
    }
    return std::max(d, -Circle(p, {0, 0}, 0.27f));
}

float City(glm::vec2 p) {
    float d = Box(p, {-0.55f, -0.35f}, {0.22f, 0.45f});
    d = std::min(d, Box(p, {0.0f, -0.1f}, {0.24f, 0.7f}));
    d = std::min(d, Box(p, {0.55f, -0.45f}, {0.22f, 0.35f}));
    // The three towers all stand on y = -0.8, and this strip reaches up to -0.79, so they overlap
    // it slightly and join.
    d = std::min(d, Box(p, {0.0f, -0.85f}, {0.9f, 0.06f}));
    // Windows cut out of the middle tower.
    for (int row = 0; row < 3; ++row) {
        d = std::max(d, -Box(p, {0.0f, 0.35f - 0.32f * float(row)}, {0.08f, 0.08f}));
    }
    return d;
}

float Clear(glm::vec2 p) {
    // An eraser: a tilted block with a lighter cut line.
    const float c = std::cos(0.7f), s = std::sin(0.7f);
    // Turning the sample point back by 0.7 radians shows the block turned forward by that angle,
    // about 40 degrees. The line under the eraser is measured from p instead and so stays level.
    const glm::vec2 q{c * p.x + s * p.y, -s * p.x + c * p.y};
    float d = Box(q, {0.0f, 0.0f}, {0.75f, 0.36f});
    d = std::max(d, -Box(q, {-0.22f, 0.0f}, {0.04f, 0.5f}));
    return std::min(d, Box(p, {0.1f, -0.85f}, {0.75f, 0.05f}));
}

float TopView(glm::vec2 p) {
    // A board seen from above: a square of four cells.
    float d = Box(p, {0, 0}, {0.8f, 0.8f});
    // The frame is hollowed before the cross bars go in; done afterwards, this cut would take the
    // bars away too.
    d = std::max(d, -Box(p, {0, 0}, {0.66f, 0.66f}));
    d = std::min(d, Box(p, {0, 0}, {0.8f, 0.07f}));
    d = std::min(d, Box(p, {0, 0}, {0.07f, 0.8f}));
    return std::min(d, Circle(p, {0.33f, 0.33f}, 0.18f));
}

float Lock(glm::vec2 p) {
    // Subtracting 0.08 grows the box by that much and rounds its corners, so the body ends at y =
    // 0.28.
    float d = Box(p, {0.0f, -0.3f}, {0.62f, 0.5f}) - 0.08f;
    // Only the part of the ring above y = 0.2 is kept as the shackle. That is below the body's
    // top, so both ends sink into the body.
    d = std::min(d, std::max(Ring(p, {0.0f, 0.25f}, 0.4f, 0.2f), -p.y + 0.2f));
    return std::max(d, -Circle(p, {0.0f, -0.25f}, 0.12f));
}

float Sound(glm::vec2 p) {
    float d = Polygon(
        p, {{-0.8f, -0.3f}, {-0.4f, -0.3f}, {0.05f, -0.75f}, {0.05f, 0.75f}, {-0.4f, 0.3f}, {-0.8f, 0.3f}});
    // Two sound waves around one centre; the next line keeps only the part to the right of x =
    // 0.25.
    const float arcs = std::min(Ring(p, {0.05f, 0.0f}, 0.45f, 0.14f), Ring(p, {0.05f, 0.0f}, 0.78f, 0.14f));
    return std::min(d, std::max(arcs, -(p.x - 0.25f)));
}

float Vibrate(glm::vec2 p) {
    float d = Box(p, {0, 0}, {0.32f, 0.62f}) - 0.08f;
    // The screen is cut 0.05 above the middle, which leaves a border of 0.3 at the bottom and 0.2
    // at the top.
    d = std::max(d, -Box(p, {0, 0.05f}, {0.22f, 0.45f}));
    for (float side : {-1.0f, 1.0f}) {
        d = std::min(d, Segment(p, {side * 0.6f, -0.35f}, {side * 0.6f, 0.35f}, 0.1f));
        d = std::min(d, Segment(p, {side * 0.82f, -0.22f}, {side * 0.82f, 0.22f}, 0.1f));
    }
    return d;
}

float Shape(Icon icon, glm::vec2 p) {
    switch (icon) {
    case Icon::Gear:
        return Gear(p);
    case Icon::City:
        return City(p);
    case Icon::Clear:
        return Clear(p);
    case Icon::TopView:
        return TopView(p);
    // Left and right are mirror images, and mirroring reverses the turn of the corners, so their
    // points are listed in a different order to stay counter-clockwise.
    case Icon::Left:
        return Polygon(p, {{0.45f, -0.75f}, {0.45f, 0.75f}, {-0.55f, 0.0f}});
    case Icon::Right:
        return Polygon(p, {{-0.45f, -0.75f}, {0.55f, 0.0f}, {-0.45f, 0.75f}});
    case Icon::Play:
        return Polygon(p, {{-0.45f, -0.7f}, {0.7f, 0.0f}, {-0.45f, 0.7f}});
    case Icon::Lock:
        return Lock(p);
    case Icon::Star:
        return Star(p);
    case Icon::Close:
        return std::min(Segment(p, {-0.6f, -0.6f}, {0.6f, 0.6f}, 0.24f),
                        Segment(p, {-0.6f, 0.6f}, {0.6f, -0.6f}, 0.24f));
    case Icon::Sound:
        return Sound(p);
    case Icon::Vibrate:
        return Vibrate(p);
    case Icon::Check:
        return std::min(Segment(p, {-0.65f, 0.0f}, {-0.2f, -0.5f}, 0.26f),
                        Segment(p, {-0.2f, -0.5f}, {0.7f, 0.55f}, 0.26f));
    }
    return 1.0f;
}

// White pixels whose alpha is the coverage of the shape, antialiased over about one pixel.
std::shared_ptr<engine::Sprite> Paint(const std::string& name, int width, int height,
                                      const std::function<float(glm::vec2)>& distanceInPixels) {
    // Filled with 255 so that the colour channels are already white; the loop writes only every
    // fourth byte, the alpha.
    std::vector<uint8_t> rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u, 255);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Sampled at the pixel's centre. The lowest row is the first one, since y grows
            // upwards in the shapes.
            const float d = distanceInPixels({float(x) + 0.5f, float(y) + 0.5f});
            // The distance must be in pixels for the edge to be one pixel wide: -0.5 gives full
            // cover, 0 gives half and 0.5 none. At 0.25 the cover is 0.25, stored as 64.
            const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
            rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)) *
                     4u +
                 3u] = static_cast<uint8_t>(std::lround(coverage * 255.0f));
        }
    }
    return engine::Sprite::Create(name, engine::Texture2D::FromPixels(name, width, height, std::move(rgba)));
}

uint8_t Byte(float unit) { return static_cast<uint8_t>(std::lround(std::clamp(unit, 0.0f, 1.0f) * 255.0f)); }

} // namespace

std::shared_ptr<engine::Sprite> SwitchSprite(bool on, int width, int height, glm::vec4 onColour) {
    static std::map<std::tuple<bool, int, int, float, float, float>, std::shared_ptr<engine::Sprite>> made;
    // A new key gives a null entry, and this reference lets the code below fill it in place. The
    // alpha of the colour is not in the key, as it has no effect on the pixels.
    std::shared_ptr<engine::Sprite>& sprite = made[{on, width, height, onColour.r, onColour.g, onColour.b}];
    if (sprite) {
        return sprite;
    }
    const glm::vec4 off{0.70f, 0.71f, 0.74f, 1.0f};
    const glm::vec4 track = on ? onColour : off;
    const float r = float(height) * 0.5f;
    const glm::vec2 half{float(width) * 0.5f, r};
    // The knob rests half a height from the end it is at: in a picture of 266 x 126 its centre is
    // at x = 203 when on and 63 when off.
    const glm::vec2 knob{on ? float(width) - r : r, r};
    std::vector<uint8_t> rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const glm::vec2 p{float(x) + 0.5f, float(y) + 0.5f};
            // The inner box shrinks to a line and is widened by r, which makes a pill. At 266 x
            // 126 the line reaches 70 either side of the middle and r is 63. The width must be at
            // least the height for this to hold.
            const float trackCover = std::clamp(0.5f - (Box(p, half, half - glm::vec2(r)) - r), 0.0f, 1.0f);
            const float knobCover = std::clamp(0.5f - Circle(p, knob, r * 0.78f), 0.0f, 1.0f);
            // The knob is blended in white over the track and only the track sets the alpha, so
            // the knob's edge is smooth without becoming see-through.
            const glm::vec3 colour = glm::mix(glm::vec3(track), glm::vec3(1.0f), knobCover);
            uint8_t* px = &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                 static_cast<std::size_t>(x)) *
                                4u];
            px[0] = Byte(colour.r);
            px[1] = Byte(colour.g);
            px[2] = Byte(colour.b);
            px[3] = Byte(trackCover);
        }
    }
    const std::string name = on ? "SwitchOn" : "SwitchOff";
    sprite =
        engine::Sprite::Create(name, engine::Texture2D::FromPixels(name, width, height, std::move(rgba)));
    return sprite;
}

std::shared_ptr<engine::Sprite> RoundedPlate(int width, int height, int radius) {
    static std::map<std::tuple<int, int, int>, std::shared_ptr<engine::Sprite>> made;
    width = std::max(width, 1);
    height = std::max(height, 1);
    // Clamped before the lookup, so requests that come to the same plate share an entry. A radius
    // of 56 on a 100 x 60 plate becomes 30, which gives fully round ends.
    radius = std::clamp(radius, 0, std::min(width, height) / 2);
    std::shared_ptr<engine::Sprite>& sprite = made[{width, height, radius}];
    if (!sprite) {
        const glm::vec2 half{float(width) * 0.5f, float(height) * 0.5f};
        sprite = Paint("Plate" + std::to_string(width) + "x" + std::to_string(height), width, height,
                       [half, radius](glm::vec2 p) {
                           // The box is shrunk by the radius and grown back by it, so the corners
                           // are round and the plate keeps its outer size.
                           return Box(p, half, half - glm::vec2(float(radius))) - float(radius);
                       });
    }
    return sprite;
}

std::shared_ptr<engine::Sprite> IconSprite(Icon icon, int size) {
    static std::map<std::pair<Icon, int>, std::shared_ptr<engine::Sprite>> made;
    std::shared_ptr<engine::Sprite>& sprite = made[{icon, size}];
    if (!sprite) {
        const float half = float(size) * 0.5f;
        sprite =
            Paint("Icon" + std::to_string(static_cast<int>(icon)), size, size,
                  [icon, half](glm::vec2 p) { return Shape(icon, (p - glm::vec2(half)) / half) * half; });
    }
    return sprite;
}

} // namespace skyline::content

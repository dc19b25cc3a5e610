#include "content/ui/ui_sprites.h"

#include "content/made_once.h"
#include "engine/render/texture.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <numbers>
#include <span>
#include <string>
#include <string_view>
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
float Polygon(glm::vec2 p, std::span<const glm::vec2> points) {
    float d = -1e9f;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const glm::vec2 a = points[i];
        const glm::vec2 b = points[(i + 1) % points.size()];
        const glm::vec2 edge = glm::normalize(b - a);
        const glm::vec2 outward{edge.y, -edge.x};
        d = std::max(d, glm::dot(p - a, outward));
    }
    return d;
}
float Polygon(glm::vec2 p, std::initializer_list<glm::vec2> points) {
    return Polygon(p, std::span(points.begin(), points.size()));
}

float Star(glm::vec2 p) {
    // A five-pointed star as the union of five kites from the centre, their corners worked out once
    // rather than at every pixel.
    using Kite = std::array<glm::vec2, 4>;
    static const std::array<Kite, 5> kites = [] {
        std::array<Kite, 5> made;
        for (int k = 0; k < 5; ++k) {
            const float tip =
                std::numbers::pi_v<float> / 2.0f + float(k) * 2.0f * std::numbers::pi_v<float> / 5.0f;
            const float left = tip + std::numbers::pi_v<float> / 5.0f;
            const float right = tip - std::numbers::pi_v<float> / 5.0f;
            const glm::vec2 t = 0.95f * glm::vec2(std::cos(tip), std::sin(tip));
            const glm::vec2 l = 0.4f * glm::vec2(std::cos(left), std::sin(left));
            const glm::vec2 r = 0.4f * glm::vec2(std::cos(right), std::sin(right));
            made[static_cast<std::size_t>(k)] = {glm::vec2(0.0f), r, t, l};
        }
        return made;
    }();
    float d = 1e9f;
    for (const Kite& kite : kites) {
        d = std::min(d, Polygon(p, kite));
    }
    return d;
}

float Gear(glm::vec2 p) {
    // The eight teeth's directions, worked out once.
    static const std::array<glm::vec2, 8> teeth = [] {
        std::array<glm::vec2, 8> made;
        for (int k = 0; k < 8; ++k) {
            const float a = float(k) * std::numbers::pi_v<float> / 4.0f;
            made[static_cast<std::size_t>(k)] = {std::cos(a), std::sin(a)};
        }
        return made;
    }();
    float d = Circle(p, {0, 0}, 0.62f);
    for (const glm::vec2 dir : teeth) {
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

float Pencil(glm::vec2 p) {
    // Tilted up to the right: the writing tip at the lower left, a band before the eraser end.
    const float c = std::cos(0.785f), s = std::sin(0.785f);
    const glm::vec2 q{c * p.x + s * p.y, -s * p.x + c * p.y};
    float d = Box(q, {0.15f, 0.0f}, {0.5f, 0.22f});
    d = std::min(d, Polygon(q, {{-0.35f, -0.22f}, {-0.35f, 0.22f}, {-0.85f, 0.0f}}));
    d = std::max(d, -Box(q, {0.42f, 0.0f}, {0.04f, 0.3f}));
    return std::max(d, -Box(q, {-0.39f, 0.0f}, {0.03f, 0.3f}));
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
    case Icon::Pencil:
        return Pencil(p);
    }
    return 1.0f;
}

// A byte of a channel, 0..1 to 0..255 rounded half away from zero as std::lround rounds, without a
// library call per channel: the product is at most 255, and a double holds it plus a half exactly.
uint8_t Byte(float unit) {
    const float scaled = std::clamp(unit, 0.0f, 1.0f) * 255.0f;
    return static_cast<uint8_t>(static_cast<double>(scaled) + 0.5);
}

// How much of a pixel a shape covers, from the shape's distance at the pixel's centre in pixels:
// antialiased over about one pixel.
float Coverage(float distanceInPixels) { return std::clamp(0.5f - distanceInPixels, 0.0f, 1.0f); }

// RGBA bytes of a picture being painted, rows from the bottom; opaque white until painted over.
struct Canvas {
    int width;
    int height;
    std::vector<uint8_t> rgba =
        std::vector<uint8_t>(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u, 255);
};

// Every pixel of the rectangle [from, to) takes colourAt(its centre), RGBA in 0..1. The one pixel loop
// of the UI's pictures: a template, so the shape's code is inlined into it rather than called
// through a function object per pixel.
template <class ColourAt> void PaintRect(Canvas& canvas, glm::ivec2 from, glm::ivec2 to, ColourAt colourAt) {
    for (int y = from.y; y < to.y; ++y) {
        const float centreY = float(y) + 0.5f;
        uint8_t* pixel = &canvas.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(canvas.width) +
                                       static_cast<std::size_t>(from.x)) *
                                      4u];
        for (int x = from.x; x < to.x; ++x, pixel += 4) {
            const glm::vec4 colour = colourAt(glm::vec2(float(x) + 0.5f, centreY));
            pixel[0] = Byte(colour.r);
            pixel[1] = Byte(colour.g);
            pixel[2] = Byte(colour.b);
            pixel[3] = Byte(colour.a);
        }
    }
}

// A sprite whose pixels paint(canvas) paints when they are first drawn or read: most of the UI's
// pictures belong to windows that a run may never open.
template <class Paint>
std::shared_ptr<engine::Sprite> PaintedSprite(const std::string& name, int width, int height, Paint paint) {
    return engine::Sprite::Create(name, engine::Texture2D::Painted(name, width, height, [=] {
                                      Canvas canvas{width, height};
                                      paint(canvas);
                                      return std::move(canvas.rgba);
                                  }));
}

// A key part for a colour that tells every float apart, as the colour itself does.
std::string Key(float value) {
    std::array<char, 32> text{};
    const auto end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
    return std::string(text.data(), end);
}

// The UI's pictures are kept in the runtime's registry, as the kit's meshes are.
constexpr std::string_view kSpriteFolder = "UI/Sprites/";

} // namespace

std::shared_ptr<engine::Sprite> SwitchSprite(bool on, int width, int height, glm::vec4 onColour) {
    const std::string name = on ? "SwitchOn" : "SwitchOff";
    const std::string path = std::string(kSpriteFolder) + name + "/" + std::to_string(width) + "x" +
                             std::to_string(height) + "/" + Key(onColour.r) + "," + Key(onColour.g) + "," +
                             Key(onColour.b);
    return MadeOnce<engine::Sprite>(path, [&] {
        return PaintedSprite(name, width, height, [on, onColour](Canvas& canvas) {
            const glm::vec4 off{0.70f, 0.71f, 0.74f, 1.0f};
            const glm::vec3 track(on ? onColour : off);
            const float r = float(canvas.height) * 0.5f;
            const glm::vec2 half{float(canvas.width) * 0.5f, r};
            const glm::vec2 knob{on ? float(canvas.width) - r : r, r};
            PaintRect(canvas, {0, 0}, {canvas.width, canvas.height}, [&](glm::vec2 p) {
                const float knobCover = Coverage(Circle(p, knob, r * 0.78f));
                return glm::vec4(glm::mix(track, glm::vec3(1.0f), knobCover),
                                 Coverage(Box(p, half, half - glm::vec2(r)) - r));
            });
        });
    });
}

std::shared_ptr<engine::Sprite> RoundedPlate(int width, int height, int radius) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    radius = std::clamp(radius, 0, std::min(width, height) / 2);
    const std::string name = "Plate" + std::to_string(width) + "x" + std::to_string(height);
    return MadeOnce<engine::Sprite>(std::string(kSpriteFolder) + name + "r" + std::to_string(radius), [&] {
        // Only the corners' squares are partly covered: along the straight edges a pixel's centre lies
        // half a pixel inside, so everything outside the corners stays opaque. Plates are as large as
        // the screen, and this is most of the UI's painting.
        return PaintedSprite(name, width, height, [radius](Canvas& canvas) {
            const glm::vec2 half{float(canvas.width) * 0.5f, float(canvas.height) * 0.5f};
            const glm::vec2 inner = half - glm::vec2(float(radius));
            const auto plate = [&](glm::vec2 p) {
                return glm::vec4(1.0f, 1.0f, 1.0f, Coverage(Box(p, half, inner) - float(radius)));
            };
            for (const int left : {0, canvas.width - radius}) {
                for (const int bottom : {0, canvas.height - radius}) {
                    PaintRect(canvas, {left, bottom}, {left + radius, bottom + radius}, plate);
                }
            }
        });
    });
}

std::shared_ptr<engine::Sprite> IconSprite(Icon icon, int size) {
    const std::string name = "Icon" + std::to_string(static_cast<int>(icon));
    return MadeOnce<engine::Sprite>(std::string(kSpriteFolder) + name + "/" + std::to_string(size), [&] {
        return PaintedSprite(name, size, size, [icon](Canvas& canvas) {
            const float half = float(canvas.width) * 0.5f;
            PaintRect(canvas, {0, 0}, {canvas.width, canvas.height}, [&](glm::vec2 p) {
                return glm::vec4(1.0f, 1.0f, 1.0f,
                                 Coverage(Shape(icon, (p - glm::vec2(half)) / half) * half));
            });
        });
    });
}

} // namespace skyline::content

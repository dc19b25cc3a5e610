/*
 * Lays out the ring road round the board and builds its mesh. RingHalfExtent gives the distance
 * from the board's centre to the middle of the road, and the lane points, tree markers, decoration
 * spots and the street itself are all measured from it, so they move together when the board size
 * changes. The position functions return plain points and create no objects. BuildStreetRing
 * gathers ground, road, pavements, paint and lamps into one Model and builds it once under the
 * given parent.
 */
#include "content/city_kit.h"

#include "content/kit/kit_cache.h"
#include "content/kit/model.h"
#include "content/kit/parts.h"

#include <cmath>

namespace skyline::content {
namespace {

constexpr float kPavement = 0.45f;
constexpr float kCornerRadius = 0.45f; // tight enough that the turn stays on the square road
constexpr float kRoadTop = -0.25f;
constexpr float kPavementTop = -0.18f;
constexpr float kGroundTop = -0.27f;

} // namespace

// The board's edge plus 1.6, so a board of 5 gives 4.1.
float RingHalfExtent(int boardSize) { return static_cast<float>(boardSize) / 2.0f + 1.6f; }

std::vector<glm::vec3> WayPointPositions(int boardSize) {
    // The inner lane: a rounded square. Straights get points every 0.8 at most, each corner three.
    const float lane = RingHalfExtent(boardSize) - kRoadWidth / 4;
    const float straight = lane - kCornerRadius;
    // Rounding up keeps the spacing at 0.8 or less, and the minimum of 3 covers short sides.
    const int perSide = std::max(3, static_cast<int>(std::ceil(2 * straight / 0.8f)));
    std::vector<glm::vec3> points;
    for (int side = 0; side < 4; ++side) {
        // Side 0 runs along +x at z = -lane, then turns up the +x side, and so on anticlockwise.
        const float yaw = static_cast<float>(side) * 1.5707963f;
        // dir is the way of travel along this side and out points away from the board; for side 0
        // they are (1, 0) and (0, -1) in x and z.
        const glm::vec2 dir(std::cos(yaw), std::sin(yaw));
        const glm::vec2 out(dir.y, -dir.x);
        for (int i = 0; i < perSide; ++i) {
            // t stops one step short of +straight, because the corner's first point lies exactly
            // there. A doubled point would leave a segment of zero length.
            const float t = -straight + 2 * straight * static_cast<float>(i) / static_cast<float>(perSide);
            const glm::vec2 p = dir * t + out * lane;
            points.emplace_back(p.x, kRoadTop, p.y);
        }
        const glm::vec2 centre = dir * straight + out * straight;
        for (int k = 0; k < 3; ++k) {
            // Angles of 0, 30 and 60 degrees. The 90 degree point is the first of the next side,
            // so the loop closes with no duplicates and holds 4 * (perSide + 3) points.
            const float a = static_cast<float>(k) / 3.0f * 1.5707963f;
            const glm::vec2 p = centre + (out * std::cos(a) + dir * std::sin(a)) * kCornerRadius;
            points.emplace_back(p.x, kRoadTop, p.y);
        }
    }
    return points;
}

std::vector<glm::vec3> TreeMarkerPositions(int boardSize) {
    const float r = RingHalfExtent(boardSize);
    // inner and outer are the middle lines of the two pavements. The result has 16 markers
    // whatever the board size.
    const float inner = r - kRoadWidth / 2 - kPavement / 2;
    const float outer = r + kRoadWidth / 2 + kPavement / 2;
    std::vector<glm::vec3> markers;
    for (float sx : {-1.0f, 1.0f}) {
        for (float sz : {-1.0f, 1.0f}) {
            markers.emplace_back(sx * inner, kPavementTop, sz * inner); // inner corners
            markers.emplace_back(sx * outer, kPavementTop, sz * outer);
        }
    }
    // Along the outer pavement, clear of the crossings in the middle of each side.
    for (float t : {-0.6f, 0.6f}) {
        // With a board of 5 this is 0.6 * 3.6 = 2.16 to either side of the middle.
        const float along = t * (r - 0.5f);
        markers.emplace_back(along, kPavementTop, -outer);
        markers.emplace_back(along, kPavementTop, outer);
        markers.emplace_back(-outer, kPavementTop, along);
        markers.emplace_back(outer, kPavementTop, along);
    }
    return markers;
}

std::vector<glm::vec3> DecorationPositions(int boardSize) {
    // Inside the ring's corners, where no clue sign stands, then outside them beyond the road.
    const float r = RingHalfExtent(boardSize);
    const float inner = r - kRoadWidth / 2 - kPavement - 0.3f;
    const float outer = r + kRoadWidth / 2 + kPavement + 0.6f;
    std::vector<glm::vec3> spots;
    // The four inner spots come first, so a caller that takes just the first few stays inside the
    // ring.
    for (float d : {inner, outer}) {
        spots.insert(spots.end(),
                     {{-d, kGroundTop, -d}, {d, kGroundTop, -d}, {d, kGroundTop, d}, {-d, kGroundTop, d}});
    }
    return spots;
}

engine::GameObject* BuildStreetRing(engine::Scene& scene, engine::Transform* parent, const Theme& theme,
                                    int boardSize) {
    const float r = RingHalfExtent(boardSize);
    const Palette p = PaletteOf(theme);
    const auto ground = SharedMaterial(theme.token + "/ground", theme.ground);
    const auto asphalt =
        SharedMaterial(theme.token + "/asphalt", theme.night ? Hex("2A2C38") : Hex("5C5F66"));
    const auto paving =
        SharedMaterial(theme.token + "/paving", glm::mix(theme.ground, glm::vec3(1.0f), 0.25f));
    const auto paint =
        SharedMaterial("street/paint", Look{.colour = Hex("F4F1E8"),
                                            .emission = theme.night ? Hex("303030") : glm::vec3(0.0f)});
    Model model("StreetRing");
    const float far = r + kRoadWidth / 2 + kPavement + 3.0f;
    model.Box(ground, {0, -0.32f, 0}, {2 * far, 0.1f, 2 * far});
    const float outerEdge = r + kRoadWidth / 2;
    for (int side = 0; side < 4; ++side) {
        // Sides 0 and 2 run along x at -z and +z, sides 1 and 3 along z at -x and +x. This is a
        // different order from the sides in WayPointPositions.
        const bool alongX = side % 2 == 0;
        const float s = side < 2 ? -1.0f : 1.0f;
        // These two lambdas let the code below describe one side and have it turned for the
        // others. Mind the arguments: at takes along, across, y, but size takes along, y, across.
        auto at = [&](float along, float across, float y) {
            return alongX ? glm::vec3(along, y, s * across) : glm::vec3(s * across, y, along);
        };
        auto size = [&](float along, float y, float across) {
            return alongX ? glm::vec3(along, y, across) : glm::vec3(across, y, along);
        };
        // Each side's road runs to the outer edge at one end so the corners close without overlap.
        model.Box(asphalt, at(0, r, -0.26f), size(2 * outerEdge, 0.02f, kRoadWidth));
        model.Box(paving, at(0, r - kRoadWidth / 2 - kPavement / 2, -0.22f),
                  size(2 * (r - kRoadWidth / 2), 0.08f, kPavement));
        model.Box(paving, at(0, r + kRoadWidth / 2 + kPavement / 2, -0.22f),
                  size(2 * (outerEdge + kPavement), 0.08f, kPavement));
        for (float d = -r + 0.6f; d < r - 0.5f; d += 0.5f) { // lane dashes
            // Leaves room for the crossing. With r = 4.1 the dashes run from -3.5 to 3.5 in steps
            // of 0.5, and just the one at 0 is dropped.
            if (std::abs(d) > 0.45f) {
                // The paint's underside is at -0.249, a hair above the road's top, so the two
                // surfaces don't flicker.
                model.Box(paint, at(d, r, -0.247f), size(0.22f, 0.004f, 0.03f));
            }
        }
        for (int stripe = -2; stripe <= 2; ++stripe) { // the crossing in the middle of the side
            model.Box(paint, at(static_cast<float>(stripe) * 0.13f, r, -0.247f),
                      size(0.07f, 0.004f, kRoadWidth * 0.8f));
        }
        for (float d : {-0.55f * r, 0.55f * r}) { // lamp posts on the inner pavement
            // The foot is 0.12 in from the kerb and at the pavement's top, the same height as
            // kPavementTop.
            const glm::vec3 foot = at(d, r - kRoadWidth / 2 - 0.12f, -0.18f);
            model.Cylinder(p.metal, foot + glm::vec3(0, 0.3f, 0), 0.018f, 0.6f, 6);
            model.Sphere(p.lamp, foot + glm::vec3(0, 0.62f, 0), glm::vec3(0.05f));
        }
    }
    engine::GameObject* ring = model.Build(scene, parent);
    return ring;
}

} // namespace skyline::content

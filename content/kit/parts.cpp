/*
 * Turns a theme into a palette of shared materials and adds ready-made building parts to a Model.
 * The parts take the centre of their underside as base, and those fitted to a wall also take the
 * size of the body they belong to, so a caller passes the same base and size to each. The front is
 * the -z side, where doors and awnings go. Windows and Ivy draw from the caller's Dice, so the
 * order of those calls decides the pattern. Sizes are in cell units.
 */
#include "content/kit/parts.h"

#include "content/kit/kit_cache.h"

#include <algorithm>
#include <cmath>

namespace skyline::content {

// The names hold only the theme's token, so repeated calls for a theme return the same materials.
// A recipe that wants its own tint must replace the entry with a material of another name.
Palette PaletteOf(const Theme& t) {
    const std::string n = t.token + "/";
    const glm::vec3 windowLight = Hex("FFD98A");
    // By day the glow of trim, lit windows and accent is zero, which SharedMaterial treats as no
    // emission; at night the same parts shine. Lamp and neon glow in both.
    return Palette{
        .wall = SharedMaterial(n + "wall", t.wall),
        .wallAlt = SharedMaterial(n + "wallAlt", glm::mix(t.wall, t.blocks[2], 0.45f)),
        .roof = SharedMaterial(n + "roof", t.roof),
        .trim = SharedMaterial(n + "trim",
                               Look{.colour = t.edge, .emission = t.night ? t.edge * 0.6f : glm::vec3(0)}),
        .glass = SharedMaterial(n + "glass", t.night ? Hex("1B2140") : glm::mix(t.sky, Hex("34506B"), 0.55f)),
        .glassLit =
            SharedMaterial(n + "glassLit", Look{.colour = windowLight,
                                                .emission = t.night ? windowLight * 0.9f : glm::vec3(0)}),
        .door = SharedMaterial(n + "door", Hex("4A3426")),
        .accent = SharedMaterial(
            n + "accent", Look{.colour = t.accent, .emission = t.night ? t.accent * 0.8f : glm::vec3(0)}),
        .leaf = SharedMaterial(n + "leaf", t.night ? Hex("24452F") : Hex("5C9A3C")),
        .trunk = SharedMaterial(n + "trunk", Hex("6B4A32")),
        .metal = SharedMaterial(n + "metal", Hex("8A949E")),
        .lamp = SharedMaterial(n + "lamp", Look{.colour = Hex("FFF1C4"), .emission = Hex("FFE6A0") * 0.9f}),
        .neon = SharedMaterial(n + "neon", Look{.colour = Hex("5CF2FF"), .emission = Hex("5CF2FF")}),
        .white = SharedMaterial(n + "white", Hex("F7F4EE")),
    };
}

// A xorshift step: the same seed gives the same sequence. The result runs from 0 to 0.9999 and
// never reaches 1. A state of zero would stay zero for good.
float Dice::Unit() {
    _state ^= _state << 13;
    _state ^= _state >> 17;
    _state ^= _state << 5;
    return static_cast<float>(_state % 10000u) / 10000.0f;
}

glm::vec3 Body(Model& m, const MaterialPtr& wall, glm::vec3 base, glm::vec3 size, float bevel) {
    // The bevel is held to 40% of the height, so that bevels at top and bottom cannot meet on a
    // flat body: one 0.04 high gets at most 0.016.
    m.BevelBox(wall, base + glm::vec3(0, size.y / 2, 0), size, std::min(bevel, size.y / 2.5f));
    return base + glm::vec3(0, size.y, 0);
}

void Band(Model& m, const MaterialPtr& trim, glm::vec3 base, glm::vec3 size, float y, BandShape shape) {
    const float thickness = shape.thickness;
    const float overhang = shape.overhang;
    // A frame round the body, not a slab: a flat roof inside it keeps its own look (and at night
    // only the edge glows).
    const float rim = overhang + 0.03f;
    // The height y is the middle of the band, so a band at the body's top lies half above it.
    const glm::vec3 at = base + glm::vec3(0, y, 0);
    for (float s : {-1.0f, 1.0f}) {
        // With an overhang of 0.01 the rim is 0.04 deep and reaches 0.03 into the wall, which
        // leaves no gap. The front and back bars are longer by the overhang at both ends and so
        // close the corners for the side bars.
        m.Box(trim, at + glm::vec3(0, 0, s * (size.z / 2 + overhang - rim / 2)),
              {size.x + 2 * overhang, thickness, rim});
        m.Box(trim, at + glm::vec3(s * (size.x / 2 + overhang - rim / 2), 0, 0), {rim, thickness, size.z});
    }
}

namespace {

// Calls place(centre on the face, outward normal, width along the face) for each of the four faces.
template <class F> void ForEachFace(glm::vec3 base, glm::vec3 size, F&& place) {
    // Front, back, left, right. Windows and Ivy draw dice inside the callback, so another order
    // would change the look of every building that uses them.
    place(base + glm::vec3(0, 0, -size.z / 2), glm::vec3(0, 0, -1), size.x);
    place(base + glm::vec3(0, 0, size.z / 2), glm::vec3(0, 0, 1), size.x);
    place(base + glm::vec3(-size.x / 2, 0, 0), glm::vec3(-1, 0, 0), size.z);
    place(base + glm::vec3(size.x / 2, 0, 0), glm::vec3(1, 0, 0), size.z);
}

// The horizontal direction along a face, positive for both faces of a pair: a normal of (0, 0, -1)
// gives (1, 0, 0). Callers also use it to build box sizes, which must not be negative.
glm::vec3 Along(glm::vec3 normal) { return {std::abs(normal.z), 0.0f, std::abs(normal.x)}; }

} // namespace

void Windows(Model& m, const Palette& p, glm::vec3 base, glm::vec3 size, Dice& dice, WindowGrid grid) {
    // As many whole storeys as fit, and at least one. A body 1.0 high with storeys of 0.28 gives
    // 0.88 / 0.28, so three rows, centred at 0.24, 0.52 and 0.80.
    const int rows = std::max(1, static_cast<int>((size.y - 0.12f) / grid.storey));
    ForEachFace(base, size, [&](glm::vec3 face, glm::vec3 normal, float width) {
        // Columns are counted for each face, since width and depth can differ: a width of 0.84
        // with bays of 0.14 gives 0.74 / 0.14, so five. Panes keep the size set by the grid, and
        // only the spacing stretches to fill the wall.
        const int columns = std::max(1, static_cast<int>((width - 0.1f) / grid.bay));
        const glm::vec3 along = Along(normal);
        const float paneW = grid.bay * 0.55f;
        const float paneH = grid.storey * (grid.tall ? 0.68f : 0.5f);
        for (int r = 0; r < rows; ++r) {
            const float y =
                0.1f + (static_cast<float>(r) + 0.5f) * (size.y - 0.16f) / static_cast<float>(rows);
            for (int c = 0; c < columns; ++c) {
                const float x = (static_cast<float>(c) + 0.5f) / static_cast<float>(columns) - 0.5f;
                // The small push along the normal keeps the flat pane in front of the wall; in the
                // same plane the two would flicker.
                const glm::vec3 centre =
                    face + along * (x * (width - 0.1f)) + glm::vec3(0, y, 0) + normal * 0.004f;
                // One draw per pane, whether it ends up lit or not, so changing litShare alone
                // leaves the later draws in place.
                m.Panel(dice.Chance(grid.litShare) ? p.glassLit : p.glass, centre, {paneW, paneH}, normal);
            }
        }
    });
}

void CurtainWall(Model& m, const Palette& p, glm::vec3 base, glm::vec3 size, float storey) {
    // The glass is slightly narrower than the given size so that the bars and bands stand out from
    // it.
    m.Box(p.glass, base + glm::vec3(0, size.y / 2, 0), size - glm::vec3(0.01f, 0, 0.01f));
    const int floors = std::max(1, static_cast<int>(size.y / storey));
    for (int f = 1; f <= floors; ++f) {
        // Half the band's thickness is taken off, so the topmost band ends level with the wall's
        // top instead of rising above it.
        Band(m, p.trim, base, size, size.y * static_cast<float>(f) / static_cast<float>(floors) - 0.012f,
             {.thickness = 0.024f, .overhang = 0.006f});
    }
    ForEachFace(base, size, [&](glm::vec3 face, glm::vec3 normal, float width) {
        const glm::vec3 along = Along(normal);
        for (int c = 0; c <= 4; ++c) {
            const float x = (static_cast<float>(c) / 4.0f - 0.5f) * (width - 0.02f);
            // Five upright bars per face, the outer two at the corners. The size is put together
            // from the face's own directions, so one expression serves all four sides.
            m.Box(p.trim, face + along * x + glm::vec3(0, size.y / 2, 0) + normal * 0.004f,
                  along * 0.02f + glm::vec3(0, size.y, 0) + glm::abs(normal) * 0.02f);
        }
    });
}

void Door(Model& m, const Palette& p, glm::vec3 base, glm::vec3 bodySize) {
    m.Box(p.door, base + glm::vec3(0, 0.11f, -bodySize.z / 2 - 0.008f), {0.14f, 0.22f, 0.03f});
}

void PitchedRoof(Model& m, const MaterialPtr& tile, glm::vec3 base, glm::vec3 size, float height, float yaw) {
    m.Prism(tile, base + glm::vec3(0, height / 2, 0), {size.x + 0.06f, height, size.z + 0.08f}, yaw);
}

void HippedRoof(Model& m, const MaterialPtr& tile, glm::vec3 base, glm::vec3 size, float height) {
    m.Pyramid(tile, base + glm::vec3(0, height / 2, 0), {size.x + 0.06f, height, size.z + 0.06f});
}

void LittleTree(Model& m, const Palette& p, glm::vec3 base, float height) {
    m.Cylinder(p.trunk, base + glm::vec3(0, height * 0.25f, 0), 0.015f, height * 0.5f, 6);
    m.Sphere(p.leaf, base + glm::vec3(0, height * 0.65f, 0),
             glm::vec3(height * 0.32f, height * 0.38f, height * 0.32f));
}

// The parapet stays inside the body's outline, so a terrace never widens the footprint, and rises
// 0.07 above base. The planting fills the space within it.
void Terrace(Model& m, const Palette& p, glm::vec3 base, glm::vec3 size, int trees) {
    const float rim = 0.035f, wall = 0.07f;
    for (float s : {-1.0f, 1.0f}) {
        m.Box(p.trim, base + glm::vec3(0, wall / 2, s * (size.z / 2 - rim / 2)), {size.x, wall, rim});
        m.Box(p.trim, base + glm::vec3(s * (size.x / 2 - rim / 2), wall / 2, 0), {rim, wall, size.z});
    }
    m.Box(p.leaf, base + glm::vec3(0, 0.01f, 0), {size.x - 2 * rim, 0.02f, size.z - 2 * rim});
    const glm::vec2 spots[4] = {{-0.25f, -0.25f}, {0.25f, 0.25f}, {0.25f, -0.25f}, {-0.25f, 0.25f}};
    // There are four spots, so more trees than that are ignored. The first two lie on a diagonal,
    // which keeps a pair apart, and the spots scale with the terrace.
    for (int i = 0; i < std::min(trees, 4); ++i) {
        const glm::vec3 at = base + glm::vec3(spots[i].x * size.x, 0.02f, spots[i].y * size.z);
        m.Box(p.trunk, at + glm::vec3(0, 0.03f, 0), {0.09f, 0.06f, 0.09f});
        // The tree starts 0.01 below the tub's rim, so no gap shows between them.
        LittleTree(m, p, at + glm::vec3(0, 0.05f, 0), 0.2f);
    }
}

// Three stacked pieces that share out the height: the drum up to 0.3, the cone from 0.3 to 0.8 and
// the needle from there to 1.0. The tip therefore ends exactly at base plus height.
void Spire(Model& m, const Palette& p, glm::vec3 base, float radius, float height) {
    m.Cylinder(p.metal, base + glm::vec3(0, height * 0.15f, 0), radius, height * 0.3f, 8);
    m.Cone(p.metal, base + glm::vec3(0, height * 0.3f + height * 0.25f, 0), radius * 0.8f, height * 0.5f, 8);
    m.Cylinder(p.trim, base + glm::vec3(0, height * 0.9f, 0), 0.01f, height * 0.2f, 4);
}

void Helipad(Model& m, const Palette& p, glm::vec3 base, float radius) {
    m.Cylinder(p.roof, base + glm::vec3(0, 0.03f, 0), radius, 0.06f, 16);
    // The markings are 0.006 thick and centred just above the disc's 0.06, so they are sunk
    // slightly into it and still show on top.
    const glm::vec3 top = base + glm::vec3(0, 0.062f, 0);
    m.Box(p.white, top + glm::vec3(-radius * 0.3f, 0, 0), {0.04f, 0.006f, radius * 0.9f});
    m.Box(p.white, top + glm::vec3(radius * 0.3f, 0, 0), {0.04f, 0.006f, radius * 0.9f});
    m.Box(p.white, top, {radius * 0.6f, 0.006f, 0.04f});
    for (int i = 0; i < 4; ++i) {
        // Quarter turns in radians, started an eighth of a turn round, so the four lamps sit on
        // the diagonals.
        const float a = static_cast<float>(i) * 1.5708f + 0.785f;
        m.Sphere(p.lamp, top + glm::vec3(std::cos(a), 0.0f, std::sin(a)) * radius * 0.9f, glm::vec3(0.02f));
    }
}

void Chimney(Model& m, const Palette& p, glm::vec3 base, float height) {
    m.Box(p.wallAlt, base + glm::vec3(0, height / 2, 0), {0.09f, height, 0.09f});
    m.Box(p.trim, base + glm::vec3(0, height, 0), {0.11f, 0.025f, 0.11f});
}

void Clock(Model& m, const Palette& p, glm::vec3 base, float width, float y) {
    // The height passed is zero because only the positions of the faces are wanted; y then lifts
    // the clock to its place on the wall.
    ForEachFace(base, {width, 0, width}, [&](glm::vec3 face, glm::vec3 normal, float) {
        const glm::vec3 at = face + glm::vec3(0, y, 0) + normal * 0.012f;
        const glm::vec3 thin = glm::abs(normal) * 0.02f;
        m.Box(p.white, at, Along(normal) * (width * 0.55f) + glm::vec3(0, width * 0.55f, 0) + thin);
        // The hands sit 0.01 further out than the dial at the same thickness, or they would vanish
        // into it. This one reaches 0.19 of the width upwards, inside the dial's half size of
        // 0.275.
        m.Box(p.door, at + normal * 0.01f + glm::vec3(0, width * 0.09f, 0),
              Along(normal) * 0.025f + glm::vec3(0, width * 0.2f, 0) + thin);
        m.Box(p.door, at + normal * 0.01f + Along(normal) * (width * 0.07f),
              Along(normal) * (width * 0.15f) + glm::vec3(0, 0.025f, 0) + thin);
    });
}

void Ivy(Model& m, const Palette& p, glm::vec3 base, glm::vec3 size, Dice& dice) {
    ForEachFace(base, size, [&](glm::vec3 face, glm::vec3 normal, float width) {
        const glm::vec3 along = Along(normal);
        // Taller walls get more clumps, and an empty one still gets three: a height of 1.5 gives 3
        // + 4 = 7 on each face.
        const int clumps = 3 + static_cast<int>(size.y * 3.0f);
        for (int i = 0; i < clumps; ++i) {
            // The product of two draws leans towards zero, averaging a quarter of the wall's
            // height, while a few clumps still climb near the top.
            const float climb = dice.Unit() * dice.Unit(); // thicker near the ground
            const glm::vec3 at = face + along * ((dice.Unit() - 0.5f) * width * 0.9f) +
                                 glm::vec3(0, 0.05f + climb * size.y * 0.95f, 0) + normal * 0.015f;
            m.Blob(p.leaf, at,
                   along * (0.05f + 0.05f * dice.Unit()) + glm::vec3(0, 0.06f, 0) +
                       glm::abs(normal) * 0.025f);
        }
    });
}

// Hangs an upright sign on the left wall near the front, between the heights from and to, and runs
// a strip across the front just above to. The backing is 0.04 longer than the lit part, so it
// frames it, and from must lie below to.
void Neon(Model& m, const Palette& p, glm::vec3 base, glm::vec3 bodySize, float from, float to) {
    const glm::vec3 at = base + glm::vec3(-bodySize.x / 2 - 0.03f, (from + to) / 2, -bodySize.z * 0.25f);
    m.Box(p.roof, at, {0.03f, to - from + 0.04f, 0.1f});
    m.Box(p.accent, at + glm::vec3(-0.018f, 0, 0), {0.012f, to - from, 0.07f});
    m.Box(p.neon, base + glm::vec3(0, to + 0.02f, -bodySize.z / 2 - 0.012f),
          {bodySize.x * 0.7f, 0.03f, 0.012f});
}

void Beacon(Model& m, const Palette& p, glm::vec3 base, float height) {
    m.Cylinder(p.metal, base + glm::vec3(0, height / 2, 0), 0.012f, height, 4);
    // The ball is centred on the mast's tip, so a beacon ends 0.035 above the height asked for.
    m.Sphere(p.accent, base + glm::vec3(0, height, 0), glm::vec3(0.035f));
}

void GlassHouse(Model& m, const Palette& p, glm::vec3 base, glm::vec3 size) {
    // The walls take the lower 70% of the height and the gable the other 30%, so the ridge lies
    // exactly at size.y, where the white bar runs along it.
    m.Box(p.glass, base + glm::vec3(0, size.y * 0.35f, 0), {size.x, size.y * 0.7f, size.z});
    m.Prism(p.glass, base + glm::vec3(0, size.y * 0.85f, 0), {size.x, size.y * 0.3f, size.z});
    for (float sx : {-0.5f, 0.0f, 0.5f}) {
        m.Box(p.white, base + glm::vec3(sx * size.x, size.y * 0.35f, -size.z / 2),
              {0.015f, size.y * 0.7f, 0.015f});
        m.Box(p.white, base + glm::vec3(sx * size.x, size.y * 0.35f, size.z / 2),
              {0.015f, size.y * 0.7f, 0.015f});
    }
    m.Box(p.white, base + glm::vec3(0, size.y, 0), {size.x + 0.02f, 0.015f, 0.015f});
    LittleTree(m, p, base + glm::vec3(0, 0.0f, 0), size.y * 0.6f);
}

void Awning(Model& m, const Palette& p, glm::vec3 base, glm::vec3 bodySize) {
    const float w = bodySize.x * 0.8f;
    for (int i = 0; i < 5; ++i) {
        // Five stripes share 80% of the front, each placed by its centre. Even ones take the
        // accent, so both ends have that colour.
        const float x = (static_cast<float>(i) + 0.5f) / 5.0f * w - w / 2;
        m.Box(i % 2 ? p.white : p.accent, base + glm::vec3(x, 0.3f, -bodySize.z / 2 - 0.035f),
              {w / 5, 0.02f, 0.07f});
    }
}

} // namespace skyline::content

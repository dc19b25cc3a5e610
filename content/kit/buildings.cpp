/*
 * Builds one detailed building as a scene object in place of a block of a given theme, height and
 * variant. MakeBuilding gathers the model, a tinted palette, the block's height and a seeded dice
 * into a Recipe, lets the theme's family and the index choose one recipe function, and then has
 * the model build its parts into the scene. A recipe works upwards: Body returns the centre of its
 * top, and the next part stands there. Heights of roofs and caps are taken out of the block's
 * height first, so the roofline lands at or near it, and only landmarks rise clearly above.
 */
#include "content/kit/buildings.h"

#include "content/kit/kit_cache.h"
#include "content/kit/parts.h"

namespace skyline::content {
namespace {

using glm::vec3;
constexpr vec3 kGround{0.0f};

// The working state of one building, handed to the recipe by reference so that the dice moves on
// with each draw. It holds references to the model and the theme, so it must not outlive the
// MakeBuilding call that fills it.
struct Recipe {
    Model& model;
    const Palette palette;
    const Theme& theme;
    int level;    // the height level of the block it replaces, 1..kTallestBlock
    float height; // that block's height in cell units: the building's roofline reads at it
    float crown;  // how far a landmark's crown (spire, cap, glass house, beacon) rises above it
    Dice dice;
};

// The 5s and 6s are landmarks. A 5's crown stays under the roofs of the 6s, so a 6 x 6 city still
// reads its heights from the skyline; the 6s, the tallest of the largest city, rise the most.
float CrownOf(int level) { return level >= 6 ? 1.0f : level == 5 ? 0.42f : 0.0f; }
bool IsLandmark(const Recipe& r) { return r.level >= 5; }

// Classic: town houses with pitched tile roofs and chimneys; the clock tower among the tallest.
void TownHouse(Recipe& r) {
    if (r.level >= 4) { // clock tower: a broad base, a tower with four faces and a pointed cap
        // The base takes 45% of the height, and the tower is what remains after the cap, so base,
        // tower and cap together reach the height plus the crown, or plus 0.05 where the crown is
        // zero. At level 5 the tower is 0.55h - 0.7 + 0.42 high, and with the 0.7 cap the tip ends
        // at h + 0.42.
        const float baseH = r.height * 0.45f;
        const vec3 base{0.82f, baseH, 0.82f};
        vec3 top = Body(r.model, r.palette.wall, kGround, base);
        Windows(r.model, r.palette, kGround, base, r.dice, {.storey = 0.28f});
        Band(r.model, r.palette.trim, kGround, base, baseH);
        Door(r.model, r.palette, kGround, base);
        const float capH = IsLandmark(r) ? 0.7f : 0.35f;
        const vec3 tower{0.46f, r.height - baseH - capH + std::max(0.05f, r.crown), 0.46f};
        Body(r.model, r.palette.wallAlt, top, tower);
        // The face is 0.55 x 0.46 = 0.25 wide and high, so a centre 0.2 below the tower's top
        // leaves about 0.07 of wall under the band.
        Clock(r.model, r.palette, top, tower.x, tower.y - 0.2f);
        Band(r.model, r.palette.trim, top, tower, tower.y);
        r.model.Pyramid(r.palette.roof, top + vec3(0, tower.y + capH / 2, 0), {0.52f, capH, 0.52f});
        return;
    }
    const float roofH = 0.26f;
    // The roof's height comes off the body, so the ridge, not the eaves, meets the height of the
    // block.
    const vec3 body{0.8f, r.height - roofH, 0.72f};
    const vec3 top = Body(r.model, r.palette.wall, kGround, body);
    Windows(r.model, r.palette, kGround, body, r.dice, {.tall = true});
    Band(r.model, r.palette.trim, kGround, body, body.y);
    Door(r.model, r.palette, kGround, body);
    PitchedRoof(r.model, r.palette.roof, top, body, roofH);
    // The chimney starts on the body's top, inside the roof, so its height must include roofH to
    // clear the ridge, here by 0.1.
    Chimney(r.model, r.palette, top + vec3(0.25f, 0.0f, 0.12f), roofH + 0.1f);
}

// A main house and a lower wing side by side. Main spans x from -0.40 to 0.10 and the wing from
// 0.10 to 0.42, so the two walls meet exactly; moving or widening one means adjusting the other.
void CornerHouse(Recipe& r) {
    const float roofH = 0.24f;
    const vec3 main{0.5f, r.height - roofH, 0.72f};
    const vec3 mainBase{-0.15f, 0, 0.03f};
    vec3 top = Body(r.model, r.palette.wallAlt, mainBase, main);
    Windows(r.model, r.palette, mainBase, main, r.dice, {.tall = true});
    // Turned a quarter, so the ridge runs front to back: the roof's length is the body's depth.
    PitchedRoof(r.model, r.palette.roof, top, {main.z, 0, main.x}, roofH, 90.0f);
    // The wing is 60% of the block's height less 0.2, and its 0.18 roof brings the ridge to 0.6h -
    // 0.02, well under the main roof. The floor of 0.4 keeps room for a row of windows on low
    // blocks.
    const vec3 wing{0.32f, std::max(0.4f, r.height * 0.6f - 0.2f), 0.6f};
    const vec3 wingBase{0.26f, 0, -0.08f};
    top = Body(r.model, r.palette.wall, wingBase, wing);
    Windows(r.model, r.palette, wingBase, wing, r.dice, {.bay = 0.18f});
    PitchedRoof(r.model, r.palette.roof, top, {wing.z, 0, wing.x}, 0.18f, 90.0f);
    Awning(r.model, r.palette, mainBase, main);
    Door(r.model, r.palette, mainBase, main);
    if (IsLandmark(r)) {
        // This stands on the main body's top and ends 0.25 above the ridge. The crown is not used
        // here, so both landmark levels get the same chimney.
        Chimney(r.model, r.palette, mainBase + vec3(0, main.y, 0.25f), roofH + 0.25f);
    }
    Chimney(r.model, r.palette, wingBase + vec3(0.05f, wing.y, 0.15f), 0.24f);
}

void MansardHouse(Recipe& r) {
    const float roofH = IsLandmark(r) ? 0.45f : 0.2f;
    const vec3 body{0.82f, r.height - roofH, 0.82f};
    const vec3 top = Body(r.model, r.palette.wall, kGround, body);
    Windows(r.model, r.palette, kGround, body, r.dice, {.tall = true});
    // String courses every 0.54, stopping short of the top 0.1 so that none runs into the roofline
    // band. A body 1.0 high gets them at 0.27 and 0.81; the next, at 1.35, is past the limit.
    for (float y = 0.27f; y < body.y - 0.1f; y += 0.54f) {
        Band(r.model, r.palette.trim, kGround, body, y, {.thickness = 0.025f, .overhang = 0.01f});
    }
    Band(r.model, r.palette.trim, kGround, body, body.y, {.thickness = 0.05f});
    Door(r.model, r.palette, kGround, body);
    HippedRoof(r.model, r.palette.roof, top, body, roofH);
    // The hipped roof has already sloped down at these off-centre spots, so 70% of its height is
    // enough to break through the tiles while staying below the apex.
    Chimney(r.model, r.palette, top + vec3(-0.28f, 0, -0.2f), roofH * 0.7f);
    Chimney(r.model, r.palette, top + vec3(0.28f, 0, 0.2f), roofH * 0.7f);
    if (IsLandmark(r)) { // a lightning rod, a flagpole on the tallest
        // The pole starts at the apex, which is the block's height, and uses half the crown: 0.21
        // at level 5 and 0.5 at level 6.
        const float pole = r.crown * 0.5f;
        r.model.Cylinder(r.palette.metal, top + vec3(0, roofH + pole / 2, 0), 0.01f, pole, 4);
    }
}

// Garden: ivy walls, roof terraces with little trees, a glass house on the tallest.
void IvyHouse(Recipe& r) {
    const vec3 body{0.8f, r.height - (IsLandmark(r) ? 0.05f : 0.08f), 0.8f};
    const vec3 top = Body(r.model, r.palette.wall, kGround, body);
    Windows(r.model, r.palette, kGround, body, r.dice);
    Ivy(r.model, r.palette, kGround, body, r.dice);
    Door(r.model, r.palette, kGround, body);
    if (IsLandmark(r)) { // a tall glass house crowning the roof garden
        Terrace(r.model, r.palette, top, body, 2);
        // The house stands on the 0.02 of planting that Terrace lays. With the body 0.05 below the
        // block's height, its ridge comes to h - 0.05 + 0.02 + crown + 0.02, which is 0.01 short
        // of the full crown.
        GlassHouse(r.model, r.palette, top + vec3(0.05f, 0.02f, 0.05f), {0.48f, r.crown + 0.02f, 0.44f});
    } else {
        Terrace(r.model, r.palette, top, body, r.level >= 2 ? 2 : 1);
    }
}

void SteppedGarden(Recipe& r) {
    const vec3 low{0.84f, std::max(0.35f, r.height * 0.5f), 0.84f};
    vec3 top = Body(r.model, r.palette.wallAlt, kGround, low);
    Windows(r.model, r.palette, kGround, low, r.dice);
    Door(r.model, r.palette, kGround, low);
    Terrace(r.model, r.palette, top, low, 3);
    // What goes on top is set aside first: 0.35 for a landmark's 0.38 glass house, 0.06 for the
    // 0.07 parapet of a terrace. The building therefore ends within 0.03 of the block's height.
    const vec3 upper{0.48f, r.height - low.y - (IsLandmark(r) ? 0.35f : 0.06f), 0.48f};
    // Shifting the upper storey by 0.14 puts it towards the back right, which leaves the wider
    // part of the terrace at the front left.
    const vec3 upperBase = top + vec3(0.14f, 0, 0.14f);
    // The lower storey is never under 0.35, so a low block may have nothing left for a second one.
    // At a height of 0.5 only 0.09 remains, and the lower terrace is then the roof.
    if (upper.y > 0.15f) {
        const vec3 t2 = Body(r.model, r.palette.wall, upperBase, upper);
        Windows(r.model, r.palette, upperBase, upper, r.dice, {.bay = 0.16f});
        Ivy(r.model, r.palette, upperBase, upper, r.dice);
        if (IsLandmark(r)) {
            GlassHouse(r.model, r.palette, t2, {0.44f, 0.38f, 0.44f});
        } else {
            Terrace(r.model, r.palette, t2, upper, 1);
        }
    }
}

void Cottage(Recipe& r) {
    const float roofH = IsLandmark(r) ? 0.22f : 0.24f;
    // A landmark gives up 0.32 for a glass storey as well as the roof's 0.22, so the stack still
    // ends at the block's height. The crown plays no part in this recipe.
    const vec3 body{0.78f, r.height - roofH - (IsLandmark(r) ? 0.32f : 0.0f), 0.7f};
    vec3 top = Body(r.model, r.palette.wall, kGround, body);
    Windows(r.model, r.palette, kGround, body, r.dice, {.tall = true});
    Ivy(r.model, r.palette, kGround, body, r.dice);
    // Flower boxes under the front windows.
    r.model.Box(r.palette.accent, vec3(0, 0.3f, -body.z / 2 - 0.03f), {body.x * 0.7f, 0.05f, 0.05f});
    Door(r.model, r.palette, kGround, body);
    if (IsLandmark(r)) {
        GlassHouse(r.model, r.palette, top, {0.5f, 0.32f, 0.45f});
        top += vec3(0, 0.32f, 0);
        PitchedRoof(r.model, r.palette.glass, top, {0.5f, 0, 0.45f}, roofH);
    } else {
        PitchedRoof(r.model, r.palette.roof, top, body, roofH);
    }
    r.model.Box(r.palette.leaf, vec3(-0.33f, 0.1f, -0.37f), {0.12f, 0.2f, 0.08f});
}

// The towers stand in two themes: Modern's by day, Night's lit after dark.
enum class Hour { Day, Night };

// Modern: glass curtain walls, setbacks, a spire or a helipad on the tallest.
void GlassSlab(Recipe& r) {
    const vec3 body{0.8f, r.height - 0.06f, 0.6f};
    Body(r.model, r.palette.wall, kGround, {0.84f, 0.14f, 0.7f}); // the lobby storey
    // The curtain wall begins above the lobby, and the same 0.14 is taken off its height so that
    // it ends at body.y, where the roof slab sits. Change both together.
    CurtainWall(r.model, r.palette, vec3(0, 0.14f, 0), body - vec3(0, 0.14f, 0));
    const vec3 roofAt(0, body.y, 0);
    r.model.Box(r.palette.roof, roofAt + vec3(0, 0.03f, 0), {body.x + 0.02f, 0.06f, body.z + 0.02f});
    if (IsLandmark(r)) {
        Spire(r.model, r.palette, roofAt + vec3(0, 0.06f, 0), 0.12f, r.crown);
    } else if (r.level >= 3) {
        r.model.Box(r.palette.metal, roofAt + vec3(0.2f, 0.1f, 0.05f), {0.2f, 0.08f, 0.18f});
    }
}

// One to three stacked tiers, each narrower than the one below. Day and night share the layout and
// differ in how the walls are dressed and in the beacon.
void SetbackTower(Recipe& r, Hour hour) {
    const bool night = hour == Hour::Night;
    const float tiers[3] = {0.84f, 0.66f, 0.5f};
    const float shares[3] = {0.45f, 0.3f, 0.25f};
    const int count = r.level <= 1 ? 1 : (r.level == 2 ? 2 : 3);
    float y = 0.0f;
    float remaining = r.height - 0.05f;
    float shareSum = 0.0f;
    for (int i = 0; i < count; ++i) {
        // The shares of the tiers in use are summed so they can be scaled back to the whole
        // height. With two tiers, 0.45 and 0.3 add up to 0.75 and become 60% and 40%.
        shareSum += shares[i];
    }
    for (int i = 0; i < count; ++i) {
        const float tierH = remaining * shares[i] / shareSum;
        const vec3 size{tiers[i], tierH, tiers[i]};
        const vec3 base(0, y, 0);
        if (night) {
            Body(r.model, r.palette.wall, base, size, 0.02f);
            Windows(r.model, r.palette, base, size, r.dice,
                    {.storey = 0.2f, .bay = 0.14f, .litShare = 0.55f, .tall = true});
            Band(r.model, r.palette.trim, base, size, tierH, {.thickness = 0.02f, .overhang = 0.01f});
        } else {
            CurtainWall(r.model, r.palette, base, size);
            Band(r.model, r.palette.wall, base, size, tierH, {.overhang = 0.01f});
        }
        y += tierH;
    }
    const vec3 roofAt(0, y, 0);
    if (IsLandmark(r)) {
        Helipad(r.model, r.palette, roofAt, 0.24f);
    }
    if (night && r.level >= 3) {
        // The beacon stands 0.28 from the centre, outside the helipad's radius of 0.24 but still
        // on the top tier, whose half width is 0.25.
        Beacon(r.model, r.palette, roofAt + vec3(0.2f, 0, 0.2f), IsLandmark(r) ? r.crown * 0.7f : 0.14f);
    }
}

void RoundTower(Recipe& r, Hour hour) {
    const bool night = hour == Hour::Night;
    const float bodyH = r.height - (IsLandmark(r) ? 0.0f : 0.04f);
    const vec3 base(0, 0, 0);
    r.model.Cylinder(night ? r.palette.wall : r.palette.glass, base + vec3(0, bodyH / 2, 0), 0.39f, bodyH,
                     16);
    // A ring about every 0.2 of height, at least two, spread evenly so that the last is just under
    // the roof. A body 0.9 high gets four, 0.225 apart. They are slightly wider than the body, or
    // they would be buried in it.
    const int rings = std::max(2, static_cast<int>(bodyH / 0.2f));
    for (int i = 1; i <= rings; ++i) {
        const float y = bodyH * static_cast<float>(i) / static_cast<float>(rings);
        r.model.Cylinder(night ? r.palette.glassLit : r.palette.trim, base + vec3(0, y - 0.05f, 0), 0.4f,
                         night ? 0.04f : 0.025f, 16);
    }
    r.model.Cylinder(r.palette.roof, base + vec3(0, bodyH + 0.02f, 0), 0.36f, 0.04f, 16);
    if (night) {
        r.model.Cylinder(r.palette.neon, base + vec3(0, bodyH - 0.12f, 0), 0.405f, 0.03f, 16);
    }
    if (IsLandmark(r)) {
        // At night a beacon rides the spire, so the spire is shorter.
        const float spire = r.crown * (night ? 0.55f : 0.85f);
        // The spire starts on the roof disc's upper side, 0.04 above the body; the night beacon
        // adds the spire's length to the same base to stand on its tip.
        Spire(r.model, r.palette, base + vec3(0, bodyH + 0.04f, 0), 0.1f, spire);
        if (night) {
            Beacon(r.model, r.palette, base + vec3(0, bodyH + 0.04f + spire, 0), 0.1f);
        }
    } else if (r.level >= 2) {
        r.model.Cylinder(r.palette.metal, base + vec3(0.12f, bodyH + 0.08f, 0), 0.08f, 0.1f, 8);
    }
}

void LitTower(Recipe& r) {
    const vec3 body{0.78f, r.height - 0.05f, 0.7f};
    const vec3 top = Body(r.model, r.palette.wall, kGround, body, 0.02f);
    Windows(r.model, r.palette, kGround, body, r.dice,
            {.storey = 0.2f, .bay = 0.15f, .litShare = 0.6f, .tall = true});
    Band(r.model, r.palette.trim, kGround, body, body.y, {.thickness = 0.03f, .overhang = 0.01f});
    // The sign grows by 0.35 a level, from 0.15 to 0.85 at level 2, but is held 0.1 below the
    // body's top so that it never passes the roofline.
    Neon(r.model, r.palette, kGround, body, 0.15f,
         std::min(body.y - 0.1f, 0.15f + 0.35f * static_cast<float>(r.level)));
    r.model.Box(r.palette.roof, top + vec3(0, 0.025f, 0), {body.x - 0.1f, 0.05f, body.z - 0.1f});
    if (r.level >= 4) {
        // Both masts start at the block's height. The ball on top has a radius of 0.035, so taking
        // 0.04 off the crown brings the higher one's tip almost exactly to it.
        Beacon(r.model, r.palette, top + vec3(-0.25f, 0.05f, 0.2f), IsLandmark(r) ? r.crown - 0.04f : 0.18f);
        Beacon(r.model, r.palette, top + vec3(0.25f, 0.05f, -0.2f), IsLandmark(r) ? r.crown * 0.7f : 0.12f);
    }
}

// The theme's palette with the walls taking the tone of the block they replace (brick low, sandstone
// high; moss to leaf; steel blues; indigo to violet), so a city keeps the board's colour reading,
// and roofs varying between neighbours.
Palette BuildingPalette(const Theme& theme, int height, int index) {
    Palette p = PaletteOf(theme);
    // Block colours are stored from height 1 at index 0, so a height of 0 would read outside them.
    const glm::vec3 block = theme.blocks[static_cast<size_t>(height - 1)];
    // A shared material keeps the look of its first request, so whatever changes the colour has to
    // be in the name. Without height and index here, all of a theme's buildings would take the
    // tint of the first one made.
    const std::string key = theme.token + "/" + std::to_string(height) + "/" + std::to_string(index) + "/";
    switch (theme.family) {
    case BuildingFamily::TownHouses:
        // A higher index moves the wall further from the block's colour: 25%, 40% and 55% of the
        // theme's wall for indices 0, 1 and 2.
        p.wall = SharedMaterial(key + "wall",
                                glm::mix(block, theme.wall, 0.25f + 0.15f * static_cast<float>(index)));
        // The two roof colours alternate with height and index alike: at height 3, index 0 gives
        // an odd sum and the grey roof, index 1 an even sum and the red one.
        p.roof = SharedMaterial(key + "roof", (height + index) % 2 ? Hex("5B6573") : Hex("A4462F"));
        break;
    case BuildingFamily::GardenHouses:
        p.wall = SharedMaterial(key + "wall", glm::mix(glm::mix(theme.wall, glm::vec3(1.0f), 0.3f), block,
                                                       0.1f + 0.08f * static_cast<float>(index)));
        p.wallAlt = SharedMaterial(key + "wallAlt", glm::mix(theme.wall, block, 0.55f));
        break;
    case BuildingFamily::GlassTowers:
        // A little of the sky's light in the glass, so the towers read steel blue, not grey.
        p.glass = SharedMaterial(
            key + "glass", Look{.colour = glm::mix(block, theme.sky, 0.4f), .emission = theme.sky * 0.15f});
        p.wall = SharedMaterial(key + "wall", glm::mix(block, theme.wall, 0.7f));
        break;
    case BuildingFamily::NightTowers:
        p.wall = SharedMaterial(key + "wall", block * 0.55f);
        break;
    }
    return p;
}

} // namespace

std::string BuildingName(const Theme& theme, int height, int index) {
    return theme.token + "_building" + std::to_string(height) + "_" + std::to_string(index);
}

// The height must be 1..kTallestBlock, as it also selects the block's colour and height. The parts
// are collected in the local model, and nothing enters the scene until Build.
engine::GameObject* MakeBuilding(engine::Scene& scene, const Theme& theme, int height, int index) {
    Model model(BuildingName(theme, height, index));
    const Palette palette = BuildingPalette(theme, height, index);
    // The dice is seeded from height, index and family alone, so a given building gets the same
    // lit windows and ivy in every run. Height 3 with index 1 contributes 93 + 7 = 100 before the
    // family's share.
    Recipe r{model,
             palette,
             theme,
             height,
             BlockHeight(height),
             CrownOf(height),
             Dice(static_cast<unsigned>(height * 31 + index * 7 + static_cast<int>(theme.family) * 101))};
    switch (theme.family) {
    case BuildingFamily::TownHouses:
        // Any index other than 0 and 1 takes the third recipe, here and in the other families. A
        // further index would thus repeat that design with its own name, tint and dice.
        index == 0 ? TownHouse(r) : index == 1 ? CornerHouse(r) : MansardHouse(r);
        break;
    case BuildingFamily::GardenHouses:
        index == 0 ? IvyHouse(r) : index == 1 ? SteppedGarden(r) : Cottage(r);
        break;
    case BuildingFamily::GlassTowers:
        index == 0 ? GlassSlab(r) : index == 1 ? SetbackTower(r, Hour::Day) : RoundTower(r, Hour::Day);
        break;
    case BuildingFamily::NightTowers:
        index == 0 ? LitTower(r) : index == 1 ? SetbackTower(r, Hour::Night) : RoundTower(r, Hour::Night);
        break;
    }
    return model.Build(scene);
}

} // namespace skyline::content

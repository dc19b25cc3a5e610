/*
 * Composes one building from simple parts and turns it into a game object. MakeBuilding tints a
 * palette, bundles it with the model, the target height and the dice in a Recipe, and picks one of
 * three recipes for the theme's family. A recipe adds parts to the model from the ground up, each
 * Body returning the point on which the next part stands. Most recipes first take the roof's
 * height off H, so that body and roof together end at H, and let only landmark features rise well
 * above it. The scene comes in last, when Build is called.
 */
#include "content/kit/buildings.h"

#include "content/kit/kit_cache.h"
#include "content/kit/parts.h"

namespace skyline::content {
namespace {

using glm::vec3;
// Body and the parts that dress it take the centre of the base, while the model's own Box,
// Cylinder and Pyramid take the centre of the shape, hence the half heights added in those calls.
constexpr vec3 kGround{0.0f};

// What a recipe works with. The model and theme are references to objects owned by MakeBuilding
// and its caller, so a Recipe must not be kept after the call.
struct Recipe {
    Model& m;
    const Palette p;
    const Theme& theme;
    int h;
    float H; // the block's height: the building's top reads at it
    Dice dice;
};

// Classic: town houses with pitched tile roofs and chimneys; the clock tower among the tallest.
void TownHouse(Recipe& r) {
    if (r.h >= 4) { // clock tower: a broad base, a tower with four faces and a pointed cap
        const float baseH = r.H * 0.45f;
        const vec3 base{0.82f, baseH, 0.82f};
        vec3 top = Body(r.m, r.p.wall, kGround, base);
        Windows(r.m, r.p, kGround, base, 0.28f, 0.2f, r.dice);
        Band(r.m, r.p.trim, kGround, base, baseH);
        Door(r.m, r.p, kGround, base);
        const float capH = r.h == 5 ? 0.7f : 0.35f;
        // The cap's tip ends up at H + 0.05 for height 4 and at H + 0.6 for height 5: base, tower
        // and cap add up to H, plus the last term. Change capH and the tower shrinks or grows to
        // compensate.
        const vec3 tower{0.46f, r.H - baseH - capH + (r.h == 5 ? 0.6f : 0.05f), 0.46f};
        Body(r.m, r.p.wallAlt, top, tower);
        Clock(r.m, r.p, top, tower.x, tower.y - 0.2f);
        Band(r.m, r.p.trim, top, tower, tower.y);
        r.m.Pyramid(r.p.roof, top + vec3(0, tower.y + capH / 2, 0), {0.52f, capH, 0.52f});
        return;
    }
    const float roofH = 0.26f;
    const vec3 body{0.8f, r.H - roofH, 0.72f};
    const vec3 top = Body(r.m, r.p.wall, kGround, body);
    Windows(r.m, r.p, kGround, body, 0.27f, 0.2f, r.dice, 0.0f, true);
    Band(r.m, r.p.trim, kGround, body, body.y);
    Door(r.m, r.p, kGround, body);
    PitchedRoof(r.m, r.p.roof, top, body, roofH);
    Chimney(r.m, r.p, top + vec3(0.25f, 0.0f, 0.12f), roofH + 0.1f);
}

// Two houses side by side: the main one spans x from -0.4 to 0.1 and the wing from 0.1 to 0.42, so
// they share a wall line. Changing either width or base x opens a gap or makes them overlap. The
// wing also stands 0.05 further forward, towards -z.
void CornerHouse(Recipe& r) {
    const float roofH = 0.24f;
    const vec3 main{0.5f, r.H - roofH, 0.72f};
    const vec3 mainBase{-0.15f, 0, 0.03f};
    vec3 top = Body(r.m, r.p.wallAlt, mainBase, main);
    Windows(r.m, r.p, mainBase, main, 0.27f, 0.2f, r.dice, 0.0f, true);
    // Turned a quarter, so the ridge runs front to back: the roof's length is the body's depth.
    PitchedRoof(r.m, r.p.roof, top, {main.z, 0, main.x}, roofH, 90.0f);
    // The wing follows the main house at a lower height but keeps at least 0.4, which takes over
    // when H is below 1. For H = 2 it is 1.0 high.
    const vec3 wing{0.32f, std::max(0.4f, r.H * 0.6f - 0.2f), 0.6f};
    const vec3 wingBase{0.26f, 0, -0.08f};
    top = Body(r.m, r.p.wall, wingBase, wing);
    Windows(r.m, r.p, wingBase, wing, 0.27f, 0.18f, r.dice);
    PitchedRoof(r.m, r.p.roof, top, {wing.z, 0, wing.x}, 0.18f, 90.0f);
    Awning(r.m, r.p, mainBase, main);
    Door(r.m, r.p, mainBase, main);
    if (r.h == 5) {
        Chimney(r.m, r.p, mainBase + vec3(0, main.y, 0.25f), roofH + 0.25f);
    }
    Chimney(r.m, r.p, wingBase + vec3(0.05f, wing.y, 0.15f), 0.24f);
}

void MansardHouse(Recipe& r) {
    const float roofH = r.h == 5 ? 0.45f : 0.2f;
    const vec3 body{0.82f, r.H - roofH, 0.82f};
    const vec3 top = Body(r.m, r.p.wall, kGround, body);
    Windows(r.m, r.p, kGround, body, 0.27f, 0.2f, r.dice, 0.0f, true);
    // One band every 0.54, stopping 0.1 short of the eaves so that none crowds the thicker band
    // there. A body 1.5 high gets them at 0.27, 0.81 and 1.35.
    for (float y = 0.27f; y < body.y - 0.1f; y += 0.54f) {
        Band(r.m, r.p.trim, kGround, body, y, 0.025f, 0.01f);
    }
    Band(r.m, r.p.trim, kGround, body, body.y, 0.05f);
    Door(r.m, r.p, kGround, body);
    HippedRoof(r.m, r.p.roof, top, body, roofH);
    Chimney(r.m, r.p, top + vec3(-0.28f, 0, -0.2f), roofH * 0.7f);
    Chimney(r.m, r.p, top + vec3(0.28f, 0, 0.2f), roofH * 0.7f);
    if (r.h == 5) {
        // The mast is centred half its length above the roof, so it starts at the roof's top,
        // which is H, and ends at H + 0.2.
        r.m.Cylinder(r.p.metal, top + vec3(0, roofH + 0.1f, 0), 0.01f, 0.2f, 4);
    }
}

// Garden: ivy walls, roof terraces with little trees, a glass house on the tallest.
void IvyHouse(Recipe& r) {
    const vec3 body{0.8f, r.H - (r.h == 5 ? 0.05f : 0.08f), 0.8f};
    const vec3 top = Body(r.m, r.p.wall, kGround, body);
    Windows(r.m, r.p, kGround, body, 0.27f, 0.2f, r.dice);
    Ivy(r.m, r.p, kGround, body, r.dice);
    Door(r.m, r.p, kGround, body);
    if (r.h == 5) { // the landmark: a tall glass house crowning the roof garden
        Terrace(r.m, r.p, top, body, 2);
        // The body takes nearly all of H, so this glass house stands above it, up to about H +
        // 0.57.
        GlassHouse(r.m, r.p, top + vec3(0.05f, 0.02f, 0.05f), {0.48f, 0.6f, 0.44f});
    } else {
        Terrace(r.m, r.p, top, body, r.h >= 2 ? 2 : 1);
    }
}

void SteppedGarden(Recipe& r) {
    // The lower storey takes half the height but never less than 0.35; the upper one gets what is
    // left, less room for what stands on its roof.
    const vec3 low{0.84f, std::max(0.35f, r.H * 0.5f), 0.84f};
    vec3 top = Body(r.m, r.p.wallAlt, kGround, low);
    Windows(r.m, r.p, kGround, low, 0.27f, 0.2f, r.dice);
    Door(r.m, r.p, kGround, low);
    Terrace(r.m, r.p, top, low, 3);
    const vec3 upper{0.48f, r.H - low.y - (r.h == 5 ? 0.35f : 0.06f), 0.48f};
    // Pushed towards the back right corner: the upper storey spans -0.10 to 0.38 in x and z on a
    // roof reaching 0.42, which leaves a strip 0.32 wide at the front and left for the terrace.
    const vec3 upperBase = top + vec3(0.14f, 0, 0.14f);
    // On a very low block the 0.35 minimum leaves too little for a second storey, so the terrace
    // is the top. With the 0.06 allowance, H has to exceed 0.56 for one to be built.
    if (upper.y > 0.15f) {
        const vec3 t2 = Body(r.m, r.p.wall, upperBase, upper);
        Windows(r.m, r.p, upperBase, upper, 0.27f, 0.16f, r.dice);
        Ivy(r.m, r.p, upperBase, upper, r.dice);
        if (r.h == 5) {
            GlassHouse(r.m, r.p, t2, {0.44f, 0.38f, 0.44f});
        } else {
            Terrace(r.m, r.p, t2, upper, 1);
        }
    }
}

void Cottage(Recipe& r) {
    const float roofH = r.h == 5 ? 0.22f : 0.24f;
    // At height 5 a glass storey of 0.32 goes between body and roof, so the body gives up that
    // much more and the ridge still lands at H.
    const vec3 body{0.78f, r.H - roofH - (r.h == 5 ? 0.32f : 0.0f), 0.7f};
    vec3 top = Body(r.m, r.p.wall, kGround, body);
    Windows(r.m, r.p, kGround, body, 0.27f, 0.2f, r.dice, 0.0f, true);
    Ivy(r.m, r.p, kGround, body, r.dice);
    // Flower boxes under the front windows.
    r.m.Box(r.p.accent, vec3(0, 0.3f, -body.z / 2 - 0.03f), {body.x * 0.7f, 0.05f, 0.05f});
    Door(r.m, r.p, kGround, body);
    if (r.h == 5) {
        GlassHouse(r.m, r.p, top + vec3(0, 0, 0), {0.5f, 0.32f, 0.45f});
        top += vec3(0, 0.32f, 0);
        PitchedRoof(r.m, r.p.glass, top, {0.5f, 0, 0.45f}, roofH);
    } else {
        PitchedRoof(r.m, r.p.roof, top, body, roofH);
    }
    r.m.Box(r.p.leaf, vec3(-0.33f, 0.1f, -0.37f), {0.12f, 0.2f, 0.08f});
}

// Modern: glass curtain walls, setbacks, a spire or a helipad on the tallest.
void GlassSlab(Recipe& r, bool lit) {
    const vec3 body{0.8f, r.H - 0.06f, 0.6f};
    const vec3 top = Body(r.m, r.p.wall, kGround, {0.84f, 0.14f, 0.7f});
    (void)top;
    // The glass starts on top of the wider 0.14 plinth and is shortened by the same amount, so it
    // ends at body.y. The roof slab then fills the last 0.06 up to H.
    CurtainWall(r.m, r.p, vec3(0, 0.14f, 0), body - vec3(0, 0.14f, 0), 0.22f, lit);
    const vec3 roofAt(0, body.y, 0);
    r.m.Box(r.p.roof, roofAt + vec3(0, 0.03f, 0), {body.x + 0.02f, 0.06f, body.z + 0.02f});
    if (r.h == 5) {
        Spire(r.m, r.p, roofAt + vec3(0, 0.06f, 0), 0.12f, 1.0f);
    } else if (r.h >= 3) {
        r.m.Box(r.p.metal, roofAt + vec3(0.2f, 0.1f, 0.05f), {0.2f, 0.08f, 0.18f});
    }
}

void SetbackTower(Recipe& r, bool night) {
    const float tiers[3] = {0.84f, 0.66f, 0.5f};
    const float shares[3] = {0.45f, 0.3f, 0.25f};
    // Low blocks get fewer tiers: one at height 1, two at height 2, three from height 3.
    const int count = r.h <= 1 ? 1 : (r.h == 2 ? 2 : 3);
    float y = 0.0f;
    float remaining = r.H - 0.05f;
    float shareSum = 0.0f;
    for (int i = 0; i < count; ++i) {
        // Only the shares in use are summed, so the tiers fill the height whatever their count.
        // With two tiers they become 0.45 / 0.75 = 60% and 40%.
        shareSum += shares[i];
    }
    for (int i = 0; i < count; ++i) {
        const float tierH = remaining * shares[i] / shareSum;
        const vec3 size{tiers[i], tierH, tiers[i]};
        const vec3 base(0, y, 0);
        if (night) {
            Body(r.m, r.p.wall, base, size, 0.02f);
            Windows(r.m, r.p, base, size, 0.2f, 0.14f, r.dice, 0.55f, true);
            Band(r.m, r.p.trim, base, size, tierH, 0.02f, 0.01f);
        } else {
            CurtainWall(r.m, r.p, base, size, 0.22f, false);
            Band(r.m, r.p.wall, base, size, tierH, 0.04f, 0.01f);
        }
        y += tierH;
    }
    const vec3 roofAt(0, y, 0);
    if (r.h == 5) {
        Helipad(r.m, r.p, roofAt, 0.24f);
    }
    if (night && r.h >= 3) {
        // Three tiers are certain from height 3, so the top one is 0.5 wide and the beacon at 0.2,
        // 0.2 stays within its edge of 0.25.
        Beacon(r.m, r.p, roofAt + vec3(0.2f, 0, 0.2f), r.h == 5 ? 0.3f : 0.14f);
    }
}

void RoundTower(Recipe& r, bool night) {
    const float bodyH = r.H - (r.h == 5 ? 0.0f : 0.04f);
    const vec3 base(0, 0, 0);
    r.m.Cylinder(night ? r.p.wall : r.p.glass, base + vec3(0, bodyH / 2, 0), 0.39f, bodyH, 16);
    // Rings are about 0.2 apart, with at least two. The count is rounded down and the gap
    // stretched to fit: a body of 1.5 gets 7 rings about 0.214 apart, the last just under the
    // roof.
    const int rings = std::max(2, static_cast<int>(bodyH / 0.2f));
    for (int i = 1; i <= rings; ++i) {
        const float y = bodyH * static_cast<float>(i) / static_cast<float>(rings);
        // The radius is slightly larger than the body's 0.39, so the rings stand out from the wall
        // instead of being hidden in it.
        r.m.Cylinder(night ? r.p.glassLit : r.p.trim, base + vec3(0, y - 0.05f, 0), 0.4f,
                     night ? 0.04f : 0.025f, 16);
    }
    r.m.Cylinder(r.p.roof, base + vec3(0, bodyH + 0.02f, 0), 0.36f, 0.04f, 16);
    if (night) {
        r.m.Cylinder(r.p.neon, base + vec3(0, bodyH - 0.12f, 0), 0.405f, 0.03f, 16);
    }
    if (r.h == 5) {
        Spire(r.m, r.p, base + vec3(0, bodyH + 0.04f, 0), 0.1f, night ? 0.8f : 0.9f);
        if (night) {
            // Sits on the spire's tip, so the 0.8 here must match the night length passed to Spire
            // above.
            Beacon(r.m, r.p, base + vec3(0, bodyH + 0.04f + 0.8f, 0), 0.1f);
        }
    } else if (r.h >= 2) {
        r.m.Cylinder(r.p.metal, base + vec3(0.12f, bodyH + 0.08f, 0), 0.08f, 0.1f, 8);
    }
}

void LitTower(Recipe& r) {
    const vec3 body{0.78f, r.H - 0.05f, 0.7f};
    const vec3 top = Body(r.m, r.p.wall, kGround, body, 0.02f);
    Windows(r.m, r.p, kGround, body, 0.2f, 0.15f, r.dice, 0.6f, true);
    Band(r.m, r.p.trim, kGround, body, body.y, 0.03f, 0.01f);
    // The sign's upper limit grows with the block, 0.85 at height 2 for instance, but is held 0.1
    // below the top of the wall.
    Neon(r.m, r.p, kGround, body, 0.15f, std::min(body.y - 0.1f, 0.15f + 0.35f * static_cast<float>(r.h)));
    r.m.Box(r.p.roof, top + vec3(0, 0.025f, 0), {body.x - 0.1f, 0.05f, body.z - 0.1f});
    if (r.h >= 4) {
        Beacon(r.m, r.p, top + vec3(-0.25f, 0.05f, 0.2f), r.h == 5 ? 0.5f : 0.18f);
        Beacon(r.m, r.p, top + vec3(0.25f, 0.05f, -0.2f), r.h == 5 ? 0.35f : 0.12f);
    }
}

// The theme's palette with the walls taking the tone of the block they replace (brick low, sandstone
// high; moss to leaf; steel blues; indigo to violet), so a city keeps the board's colour reading,
// and roofs varying between neighbours.
Palette BuildingPalette(const Theme& theme, int height, int index) {
    Palette p = PaletteOf(theme);
    // Heights count from 1, so height must lie between 1 and the number of block colours; 0 would
    // wrap to a huge index.
    const glm::vec3 block = theme.blocks[static_cast<size_t>(height - 1)];
    // The key names the theme, height and index, on which the tints below depend, so differently
    // tinted buildings never ask for a material under the same name.
    const std::string key = theme.token + "/" + std::to_string(height) + "/" + std::to_string(index) + "/";
    switch (theme.family) {
    case BuildingFamily::TownHouses:
        p.wall = SharedMaterial(key + "wall",
                                glm::mix(block, theme.wall, 0.25f + 0.15f * static_cast<float>(index)));
        // Odd and even sums alternate, so at one height consecutive indices differ in roof colour,
        // as do consecutive heights at one index.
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

// Height 3 and index 1 give the theme's token followed by "_building3_1". MakeBuilding names its
// model with this, so both stay in step.
std::string BuildingName(const Theme& theme, int height, int index) {
    return theme.token + "_building" + std::to_string(height) + "_" + std::to_string(index);
}

// The same theme, height and index lead to the same recipe, palette and dice seed. An index other
// than 0 or 1 falls to the third recipe of the family.
engine::GameObject* MakeBuilding(engine::Scene& scene, const Theme& theme, int height, int index) {
    Model model(BuildingName(theme, height, index));
    const Palette palette = BuildingPalette(theme, height, index);
    Recipe r{model,
             palette,
             theme,
             height,
             BlockHeight(height),
             Dice(static_cast<unsigned>(height * 31 + index * 7 + static_cast<int>(theme.family) * 101))};
    switch (theme.family) {
    case BuildingFamily::TownHouses:
        index == 0 ? TownHouse(r) : index == 1 ? CornerHouse(r) : MansardHouse(r);
        break;
    case BuildingFamily::GardenHouses:
        index == 0 ? IvyHouse(r) : index == 1 ? SteppedGarden(r) : Cottage(r);
        break;
    case BuildingFamily::GlassTowers:
        index == 0 ? GlassSlab(r, false) : index == 1 ? SetbackTower(r, false) : RoundTower(r, false);
        break;
    case BuildingFamily::NightTowers:
        index == 0 ? LitTower(r) : index == 1 ? SetbackTower(r, true) : RoundTower(r, true);
        break;
    }
    return model.Build(scene);
}

} // namespace skyline::content

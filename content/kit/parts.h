// The parts buildings are made of, so that a building is a few lines: a body, its windows, a roof
// and a detail or two. Every part takes the point its base stands on (the centre of its footprint)
// and sizes in cell units (a cell is 1 wide; a block's footprint 0.86).
#pragma once

#include "content/kit/model.h"
#include "content/themes/theme.h"

namespace skyline::content {

// The shared materials of one theme's city.
struct Palette {
    MaterialPtr wall, wallAlt, roof, trim, glass, glassLit, door, accent, leaf, trunk, metal, lamp, neon,
        white;
};
[[nodiscard]] Palette PaletteOf(const Theme& theme);

// A small deterministic generator, so that buildings (and so cities) look the same every run.
class Dice {
public:
    explicit Dice(unsigned seed) : _state(seed * 2654435761u + 1u) {}
    [[nodiscard]] float Unit(); // 0..1
    [[nodiscard]] bool Chance(float p) { return Unit() < p; }

private:
    unsigned _state;
};

// A bevelled body standing on base; returns the point on top of it.
glm::vec3 Body(Model& m, const MaterialPtr& wall, glm::vec3 base, glm::vec3 size, float bevel = 0.03f);
// The cross-section of a trim band: a cornice is thick and stands out, a floor line is thin.
struct BandShape {
    float thickness = 0.04f;
    float overhang = 0.025f; // beyond the body's faces
};
// A flat trim band round a body at height y above base (cornices, floor lines, parapets).
void Band(Model& m, const MaterialPtr& trim, glm::vec3 base, glm::vec3 size, float y, BandShape shape = {});

// How the windows of a body are laid out: a row per storey, a column per bay.
struct WindowGrid {
    float storey = 0.27f;  // a town house's floor; towers have lower ones
    float bay = 0.2f;      // the width a column of windows takes
    float litShare = 0.0f; // of the panes that glow, where the palette has a lit glass
    bool tall = false;     // sash windows two thirds of a storey high instead of half
};
// Windows on the four faces of a body: rows from a little above its base to below its top.
void Windows(Model& m, const Palette& p, glm::vec3 base, glm::vec3 size, Dice& dice, WindowGrid grid = {});
// A glass curtain wall: the body's faces as glass panes between thin mullions, a floor line every
// storey.
inline constexpr float kTowerStorey = 0.22f; // an office floor, lower than a town house's
void CurtainWall(Model& m, const Palette& p, glm::vec3 base, glm::vec3 size, float storey = kTowerStorey);
// A door on the -z face.
void Door(Model& m, const Palette& p, glm::vec3 base, glm::vec3 bodySize);

void PitchedRoof(Model& m, const MaterialPtr& tile, glm::vec3 base, glm::vec3 size, float height,
                 float yaw = 0.0f);
void HippedRoof(Model& m, const MaterialPtr& tile, glm::vec3 base, glm::vec3 size, float height);
// A parapet rim with planters and little trees on a flat roof.
void Terrace(Model& m, const Palette& p, glm::vec3 base, glm::vec3 size, int trees);
// A spire: a tapered shaft and a needle.
void Spire(Model& m, const Palette& p, glm::vec3 base, float radius, float height);
// A round pad with its H and corner lights.
void Helipad(Model& m, const Palette& p, glm::vec3 base, float radius);
void Chimney(Model& m, const Palette& p, glm::vec3 base, float height);
// A clock face on each of the four sides of a tower of that width, centred at height y.
void Clock(Model& m, const Palette& p, glm::vec3 base, float width, float y);
// Ivy climbing the four faces of a body: leafy clumps that thin out upwards.
void Ivy(Model& m, const Palette& p, glm::vec3 base, glm::vec3 size, Dice& dice);
// A vertical neon sign on the -x face.
void Neon(Model& m, const Palette& p, glm::vec3 base, glm::vec3 bodySize, float from, float to);
// A mast with a glowing tip.
void Beacon(Model& m, const Palette& p, glm::vec3 base, float height);
// A glass house on a roof.
void GlassHouse(Model& m, const Palette& p, glm::vec3 base, glm::vec3 size);
// A small tree: trunk and a leafy crown; used by terraces and garden plots.
void LittleTree(Model& m, const Palette& p, glm::vec3 base, float height);
// A striped shop awning over the -z face.
void Awning(Model& m, const Palette& p, glm::vec3 base, glm::vec3 bodySize);

} // namespace skyline::content

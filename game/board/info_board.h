// A clue sign beside the board: shows the clue's number on its side. The template is laid out for
// the South side (on the -z edge of its slot); the other sides turn its root about the vertical
// axis, which carries the sign to that side's outer edge.
//
// Once its line is full the sign lights: its plate takes the theme's "met" or "broken" material,
// the number that material's ink, and a badge beside the plate says the same without colour (a tick
// or a cross), for players who cannot tell the two colours apart.
//
// While the board is played a sign is drawn over everything, so no block hides it; once the city
// stands it takes its place among the buildings, which are the picture then.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_mesh.h"
#include "puzzle/cfg/direction_type.h"
#include "puzzle/sign_light.h"

#include <memory>

namespace skyline {

class InfoBoard : public engine::Component {
public:
    static constexpr const char* MetMark = "\u2713";    // ✓
    static constexpr const char* BrokenMark = "\u2717"; // ✗

    // Set by the scene builder.
    engine::Ref<engine::TextMesh> _text;
    // Optional: a sign without them lights by its mark alone, or not at all.
    engine::Ref<engine::MeshRenderer> _plate;
    std::shared_ptr<engine::Material> _metMaterial;
    std::shared_ptr<engine::Material> _brokenMaterial;
    engine::Ref<engine::TextMesh> _mark;
    engine::Ref<engine::GameObject> _badge;        // holds the mark; shown while lit
    engine::Ref<engine::MeshRenderer> _badgePlate; // takes the lit material too

    void Init(cfg::DirectionType direction, int amount);
    void Light(puzzle::SignLight light);
    [[nodiscard]] puzzle::SignLight Lit() const { return _light; }
    // From now on drawn among the rest of the picture, hidden by what stands in front of it.
    void StandAmongBuildings();

    void Fields(engine::FieldVisitor& visit) override;

private:
    puzzle::SignLight _light = puzzle::SignLight::Open;
    std::shared_ptr<engine::Material> _openMaterial; // the plate's own, taken at Init
    glm::vec4 _openInk{1.0f};                        // the number's own colour, taken at Init
};

} // namespace skyline

// A clue sign beside the board: shows the clue's number and faces its side. The template is laid
// out for the South side (on the -z edge of its slot); the other sides turn its root about the
// vertical axis, which carries the sign to that side's outer edge.
//
// Once its line is full the sign lights: its plate takes the theme's "met" or "broken" material and
// a mark beside the number says the same without colour (a tick or a cross), for players who cannot
// tell the two colours apart.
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

    void Init(cfg::DirectionType direction, int amount);
    void Light(puzzle::SignLight light);
    [[nodiscard]] puzzle::SignLight Lit() const { return _light; }

    void Fields(engine::FieldVisitor& visit) override;

private:
    puzzle::SignLight _light = puzzle::SignLight::Open;
    std::shared_ptr<engine::Material> _openMaterial; // the plate's own, taken at Init
};

} // namespace skyline

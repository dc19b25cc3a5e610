// The kit's shared meshes and materials: each is made once per run and handed to every template
// that asks for it, so copies of one template (and parts shared between templates) draw the same
// mesh with the same material and the renderer can instance them.
//
// They are kept in the runtime's resource registry under "Kit/Meshes/" and "Kit/Materials/", so
// they end with the runtime that made them and a new runtime makes its own.
#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <string>

namespace skyline::content {

// The mesh under key, built by make the first time it is asked for.
[[nodiscard]] std::shared_ptr<engine::Mesh>
SharedMesh(const std::string& key, const std::function<std::shared_ptr<engine::Mesh>()>& make);

struct Look {
    glm::vec3 colour{1.0f};
    glm::vec3 emission{0.0f}; // added unlit: lit windows, neon, lamps
    float alpha = 1.0f;       // below 1 draws blended (glass, haze)
    bool unlit = false;       // signs and sky decor that must not be shaded
    bool overlay = false;     // drawn over the rest of the picture: labels that must always read
};

// The material named name; the first request fixes its look.
[[nodiscard]] std::shared_ptr<engine::Material> SharedMaterial(const std::string& name, const Look& look);
[[nodiscard]] inline std::shared_ptr<engine::Material> SharedMaterial(const std::string& name,
                                                                      glm::vec3 colour) {
    return SharedMaterial(name, Look{.colour = colour});
}

} // namespace skyline::content

namespace skyline::content {

// One shared material for every plain, opaque colour of the kit: its texture is a palette of
// colour swatches, and a part painted with a colour gets uvs at that colour's swatch. Parts of many
// colours then combine into one mesh drawn with one material, so a building costs one draw call
// (plus one per glowing or see-through material) instead of one per colour.
[[nodiscard]] std::shared_ptr<engine::Material> PaletteMaterial();
// The uv of the swatch of that colour, adding the colour to the palette the first time.
[[nodiscard]] glm::vec2 PaletteUv(glm::vec3 colour);
// Whether parts drawn with this material can be painted from the palette instead.
[[nodiscard]] bool Paintable(const engine::Material& material);

} // namespace skyline::content

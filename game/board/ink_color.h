// The colour numerals and marks take on a surface travels with the surface's material, under
// "_InkColor": whoever picks the material (a theme) picks the ink that reads on it.
#pragma once

#include "engine/render/material.h"

#include <glm/glm.hpp>

namespace skyline {

inline constexpr const char* kInkColor = "_InkColor";

// The material's ink, or `fallback` for a material without one (or no material).
[[nodiscard]] inline glm::vec4 InkOf(const engine::Material* material, glm::vec4 fallback) {
    return material && material->HasProperty(kInkColor) ? material->GetColor(kInkColor) : fallback;
}

} // namespace skyline

// The detailed buildings of the finished city: three or more recipes per theme and height, each
// standing on its cell (footprint within 0.86, base at y = 0) and as tall as the block it replaces,
// so a city reads the same heights as the board; the tallest carry the family's landmark (a clock
// tower, a glass house, a spire or a helipad, rooftop beacons).
#pragma once

#include "content/themes/theme.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"

#include <string>

namespace skyline::content {

constexpr int kBuildingsPerHeight = 3;

// "{Theme}_building{h}_{i}": the name the victory's stored paths require.
[[nodiscard]] std::string BuildingName(const Theme& theme, int height, int index);
// Recipe index of the theme's family for a height 1..kTallestBlock.
engine::GameObject* MakeBuilding(engine::Scene& scene, const Theme& theme, int height, int index);

} // namespace skyline::content

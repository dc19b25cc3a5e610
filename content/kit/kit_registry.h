// The halves of RegisterCityKit, one per file of the kit.
#pragma once

#include "engine/core/scene.h"

namespace skyline::content {

void RegisterProps(engine::Scene& store);  // cars, trees, decorations
void RegisterMotion(engine::Scene& store); // flyers and effects

} // namespace skyline::content

// The canvas and the safe-area panel every screen of the game is laid out on: a 1080 x 2340
// design panel that UIPanelScale fits to the safe area, centred on the safe area as it was when
// the scene was built.
#pragma once

#include "engine/core/scene.h"
#include "engine/core/transform.h"

namespace skyline::content {

engine::Transform* BuildScreenPanel(engine::Scene& scene, int sortingOrder = 0);

} // namespace skyline::content

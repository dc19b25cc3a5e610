// The canvas and the safe-area panel every screen of the game is laid out on: a design panel whose
// short side is the design short side of the screen's shape (1080 units on a phone), which
// UIPanelScale fits to the safe area and PanelShape keeps centred on it. Its long side stretches
// with the safe area, so what is pinned to its edges follows the safe area's edges.
#pragma once

#include "engine/core/scene.h"
#include "engine/core/transform.h"

namespace skyline::content {

engine::Transform* BuildScreenPanel(engine::Scene& scene, int sortingOrder = 0);

} // namespace skyline::content

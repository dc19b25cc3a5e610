// The play scene "Game": the board rig (two drag pivots carrying the board root and the city block
// around it), the board, sky, top-view and settle cameras, the sun, the managers with every
// reference set, the street ring with its car route and tree markers, the decorations of the
// building site and of the finished city, the flyers, the build effect and the screen.
#pragma once

#include "engine/core/scene.h"

namespace skyline::content {

void BuildGameScene(engine::Scene& scene);

} // namespace skyline::content

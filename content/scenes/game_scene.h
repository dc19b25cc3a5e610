// The play scene "Game": two cameras (the board camera, which also clears to the stage's sky, and
// the top view drawn over it while it is switched on), the sun, the board rig (two drag pivots
// carrying the board root and the city block around it), the street ring with its car route and
// tree markers, the decorations of the building site and of the finished city, the flyers, the
// build effect, the hint marker and the keyboard cursor, the screen (game_hud.h, with the settle
// banner that shows once the solved board has turned back) and the managers with every reference set.
#pragma once

#include "engine/core/scene.h"

namespace skyline::content {

void BuildGameScene(engine::Scene& scene);

} // namespace skyline::content

// The lobby scene "Lobby": a row of miniature cities on their foundations with the next stage
// locked, a camera that slides along the row, the stage's number, name and best run under the
// preview in focus, arrow and play buttons, a background that cycles drifting clouds and a change
// of light, and the keys: arrows and Enter, and Escape with its quit window.
#pragma once

#include "engine/core/scene.h"

namespace skyline::content {

void BuildLobbyScene(engine::Scene& scene);

} // namespace skyline::content

// The first scene: the game's name and a loading indicator while the publisher SDK starts and the
// stage table loads, the error screen if the table cannot be used, and the data manager's object,
// which survives every later scene change.
#pragma once

#include "engine/core/scene.h"

#include <string>

namespace skyline::content {

struct BootSettings {
    // The scene the boot director moves on to ("Game" for a player; another one for debugging).
    std::string nextScene = "Game";
};

void BuildBootScene(engine::Scene& scene, const BootSettings& settings);

} // namespace skyline::content

// Everything the game's scenes are made of, registered with the runtime before the first scene:
// the resources (templates, materials, sprites, sounds) under the paths the game asks for, and
// the scene builders, "Boot" first, since a run starts in the first registered scene.
#pragma once

#include "content/scenes/boot_scene.h"
#include "engine/core/runtime.h"

namespace skyline::content {

inline constexpr const char* BootScene = "Boot";

void RegisterGameContent(engine::Runtime& runtime, const BootSettings& boot);

} // namespace skyline::content

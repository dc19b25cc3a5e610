// The light of a theme: its sky and the sun and ambient light over its cities, for the play scene
// and the lobby alike.
#pragma once

#include "content/themes/theme.h"
#include "engine/render/light.h"
#include "game/lobby/lobby_sky.h"

namespace skyline::content {

[[nodiscard]] SkyLook ThemeLight(const Theme& theme);
void ApplyLight(engine::Light& light, const SkyLook& look);

} // namespace skyline::content

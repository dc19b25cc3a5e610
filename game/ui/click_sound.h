// The click that answers the windows' and the HUD's controls. It plays through the scene's audio
// manager; a scene without one stays silent rather than failing.
#pragma once

namespace skyline {

void PlayClick();

} // namespace skyline

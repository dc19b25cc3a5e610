// What the program tells its page (app/web/page.js): that the game stands, or why it cannot go on,
// in words a player understands; the page shows them where the game would be.
#pragma once

#include <string>

namespace engine::web {

// The first scene stands: the page drops its loading line and resolves window.skyline.ready.
void TellPageReady();
// The game cannot start, or cannot go on: the page shows "Skyline cannot start: " + why (or, once
// the game stood, why alone) and rejects window.skyline.ready if it is still waiting.
void TellPageFailed(const std::string& why);

} // namespace engine::web

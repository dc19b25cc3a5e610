// The game's keys of the automation driver's state report: the stage, the board with its warnings,
// pencil notes, selection, clue signs and the director's play state, the pools, the keyboard
// cursor, undo, redo and the hint, the HUD, palette and open windows, the city's cars, trees and
// flyers, the guide's step, the stored progress with the best runs, stars and daily record, the
// lobby's row of previews with the buildings of each and its endless choice, the screen's shape with
// the board's area, and every UI widget on screen. Each key reads the components of the loaded
// scenes and is left out where it does not apply (no board in the lobby).
#pragma once

#include "engine/automation/state_report.h"
#include "game/ui/window_manager.h"

#include <string>
#include <vector>

namespace skyline {

void AddGameStateKeys(engine::automation::StateReport& state);

// The listed windows that are open, in the order they were loaded.
[[nodiscard]] std::vector<std::string> OpenWindowNames(const WindowManager& manager);

} // namespace skyline

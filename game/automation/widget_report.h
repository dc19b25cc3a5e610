// The automation driver's "widgets" key: every UI widget on screen, so a script can check a layout
// the way a player meets it. A widget is an active UI object that draws or takes presses, apart
// from the pieces of a button (its label and icon, which the button's entry stands for).
#pragma once

#include <nlohmann/json.hpp>

#include <optional>

namespace skyline {

// In draw order, each {"name", "rect":[x, y, w, h], "visible", "interactive", "window", "panel"}:
// `name` the object's path under its canvas; `rect` its bounds in screen pixels from the top-left
// corner; `visible` whether it draws anything on the screen; `interactive` whether a press at its
// centre reaches it (a selectable that is enabled, interactable and not covered); `window` the name
// of the window it belongs to, or null; `panel` whether it is a window's backing plate. A text adds
// "fontPx", its font size in screen pixels. None while no canvas is up.
[[nodiscard]] std::optional<nlohmann::ordered_json> WidgetsKey();

} // namespace skyline

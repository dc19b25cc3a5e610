// Whether a stage's sky colour parses: the play scene puts "#" in front and reads it as an
// HTML hexadecimal colour.
#pragma once

#include <string_view>

namespace stages {

// The HTML forms RGB, RGBA, RRGGBB and RRGGBBAA, digits in either case, no "#".
[[nodiscard]] bool IsSkyColor(std::string_view digits);

} // namespace stages

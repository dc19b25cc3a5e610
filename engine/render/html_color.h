// HTML hexadecimal colours as stage data and content write them: "#RGB", "#RGBA", "#RRGGBB" and
// "#RRGGBBAA", digits in either case. A colour without alpha is opaque.
#pragma once

#include <glm/glm.hpp>

#include <optional>
#include <string_view>

namespace engine {

// The colour, channels in 0..1; none for anything else (no "#", another length, a non-hex digit).
[[nodiscard]] std::optional<glm::vec4> ParseHtmlColor(std::string_view text);

} // namespace engine

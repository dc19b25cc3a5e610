// How much memory the process holds, for runs that watch it stay flat (a long soak of many stages).
#pragma once

#include <optional>

namespace engine::automation {

// The resident set in kilobytes, as the kernel counts it; none where it cannot be read.
[[nodiscard]] std::optional<long> ResidentKilobytes();

} // namespace engine::automation

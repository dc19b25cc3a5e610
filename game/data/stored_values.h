// Reading the player's stored values, which a hand edit, another version or a damaged disk may
// have spoiled. A value of another type than the key's, NaN, or one outside the range the game can
// use reads as the fallback or the nearest bound, and is warned about once per key and value; the
// stored entry itself stays as it is until the game writes that key again.
#pragma once

#include <string_view>

namespace skyline {

// `fallback` when absent or not an int; clamped into [least, most].
[[nodiscard]] int StoredInt(std::string_view key, int fallback, int least, int most);
// `fallback` when absent, not a float or NaN; clamped into [least, most].
[[nodiscard]] float StoredFloat(std::string_view key, float fallback, float least, float most);

} // namespace skyline

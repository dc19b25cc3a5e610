// Name order for listings: runs of digits compare as numbers, so "2" comes before "10".
#pragma once

#include <string_view>

namespace engine {

// A strict weak order. Names that differ only in leading zeros ("01", "1") are told apart by
// plain byte order, so no two different names compare equal.
[[nodiscard]] bool NaturalLess(std::string_view a, std::string_view b);

} // namespace engine

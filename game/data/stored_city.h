// The stored form of a solved stage's city: the resource paths of its buildings, one per cell in
// row-major order, joined with "|". An empty entry is a cell without a building (a height the
// city kit has no template for). The paths are only ever looked up in the resource registry.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace skyline {

inline constexpr std::string_view StoredCitySeparator = "|";

// Far above the cell count of any board the game builds; a longer store was not written by it.
inline constexpr std::size_t MaxStoredCityCells = 1024;

enum class StoredCityError {
    None,
    Empty,        // nothing stored: the stage has no city
    TooManyCells, // more entries than MaxStoredCityCells: a damaged or hand-edited store
};

struct StoredCity {
    std::vector<std::string> paths; // empty unless error is None
    StoredCityError error = StoredCityError::None;
};

// Splits the stored text at every separator, keeping empty entries.
[[nodiscard]] StoredCity ParseStoredCity(std::string_view stored);

} // namespace skyline

/*
 * Splits a stored city in two passes: the first counts entries and refuses an oversized text, the
 * second copies the pieces.
 */
#include "game/data/stored_city.h"

#include <algorithm>

static_assert(skyline::StoredCitySeparator.size() == 1, "the entry count counts one character");

namespace skyline {
StoredCity ParseStoredCity(std::string_view stored) {
    if (stored.empty()) {
        return {{}, StoredCityError::Empty};
    }
    // Counted before anything is copied, so a huge store costs one pass and no allocation.
    const auto entries =
        static_cast<std::size_t>(std::count(stored.begin(), stored.end(), StoredCitySeparator[0])) + 1;
    if (entries > MaxStoredCityCells) {
        return {{}, StoredCityError::TooManyCells};
    }
    StoredCity city;
    city.paths.reserve(entries);
    std::size_t begin = 0;
    // For "a||b" this loop adds "a" and an empty entry, then leaves begin at "b".
    for (std::size_t end; (end = stored.find(StoredCitySeparator, begin)) != std::string_view::npos;
         begin = end + StoredCitySeparator.size()) {
        city.paths.emplace_back(stored.substr(begin, end - begin));
    }
    // The last entry has no separator after it. It is added even when empty, so "a|" gives two
    // entries, matching the count above.
    city.paths.emplace_back(stored.substr(begin));
    return city;
}

} // namespace skyline

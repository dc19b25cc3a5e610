// Feeds arbitrary bytes to the stored city reader as the lobby meets them: whatever a hand edit or a
// damaged store left under a stage's key. Besides crashes, it checks that a city that was read
// gives back exactly the stored text when joined again, and that a refusal says why truly.
#include "game/data/stored_city.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view stored(reinterpret_cast<const char*>(data), size);
    const skyline::StoredCity city = skyline::ParseStoredCity(stored);
    const auto separators =
        static_cast<std::size_t>(std::count(stored.begin(), stored.end(), skyline::StoredCitySeparator[0]));
    switch (city.error) {
    case skyline::StoredCityError::Empty:
        if (!stored.empty() || !city.paths.empty()) {
            std::abort();
        }
        return 0;
    case skyline::StoredCityError::TooManyCells:
        if (separators + 1 <= skyline::MaxStoredCityCells || !city.paths.empty()) {
            std::abort();
        }
        return 0;
    case skyline::StoredCityError::None:
        break;
    }
    if (city.paths.size() != separators + 1 || city.paths.size() > skyline::MaxStoredCityCells) {
        std::abort();
    }
    std::string joined;
    for (std::size_t i = 0; i < city.paths.size(); ++i) {
        if (city.paths[i].find(skyline::StoredCitySeparator) != std::string::npos) {
            std::abort();
        }
        joined += (i > 0 ? std::string(skyline::StoredCitySeparator) : std::string()) + city.paths[i];
    }
    if (joined != stored) {
        std::abort();
    }
    return 0;
}

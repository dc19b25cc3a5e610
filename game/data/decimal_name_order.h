// Orders numbered assets (templates named "0", "1", ... "12") by the number their name spells.
#pragma once

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

namespace skyline {

// The name read as a decimal integer (an optional "-" and digits only, nothing else), or none.
[[nodiscard]] std::optional<long long> DecimalName(std::string_view name);

// Logs the one error line for an asset whose name is no decimal integer.
void LogNotNumbered(std::string_view folder, std::string_view name);

// Ascending by the number of each name; equal numbers ("1", "01") keep their order. A name that is
// no number cannot be placed by it: it goes after every numbered asset, in its original order, with
// one error line naming it, so a misnamed asset never stops the rest from loading.
template <class T> void SortByDecimalName(std::vector<T*>& assets, std::string_view folder) {
    struct Keyed {
        std::optional<long long> number;
        T* asset;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(assets.size());
    for (T* asset : assets) {
        keyed.push_back({DecimalName(asset->Name()), asset});
        if (!keyed.back().number) {
            LogNotNumbered(folder, asset->Name());
        }
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (!a.number || !b.number) {
            return a.number.has_value() && !b.number.has_value();
        }
        return *a.number < *b.number;
    });
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        assets[i] = keyed[i].asset;
    }
}

} // namespace skyline

/*
 * Decides whether an asset's name is a whole decimal number, and words the error for one that is
 * not.
 */
#include "game/data/decimal_name_order.h"

#include "engine/core/log.h"

#include <charconv>
#include <string>

namespace skyline {

std::optional<long long> DecimalName(std::string_view name) {
    long long value = 0;
    const char* end = name.data() + name.size();
    auto [stop, error] = std::from_chars(name.data(), end, value);
    // from_chars stops at the first character it cannot use, so "12a" fails on stop and a number
    // too large for long long on error.
    if (name.empty() || error != std::errc{} || stop != end) {
        return std::nullopt;
    }
    return value;
}

void LogNotNumbered(std::string_view folder, std::string_view name) {
    engine::LogError("DATA: asset '" + std::string(name) + "' under '" + std::string(folder) +
                     "' is not named by a decimal number; it is put after the numbered ones");
}

} // namespace skyline

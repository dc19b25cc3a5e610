/*
 * Accepts a colour by its length first, then by every character being a hexadecimal digit.
 */
#include "tools/stages/sky_color.h"

#include <algorithm>
#include <cctype>

namespace stages {

bool IsSkyColor(std::string_view digits) {
    const std::size_t length = digits.size();
    if (length != 3 && length != 4 && length != 6 && length != 8) {
        return false;
    }
    // The cast is needed because isxdigit is undefined for negative char values.
    return std::all_of(digits.begin(), digits.end(),
                       [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

} // namespace stages

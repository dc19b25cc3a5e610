/*
 * Turns a hexadecimal colour string into four floats, rejecting it at the first thing that does
 * not fit. The length is settled before any digit is read, so the loop can index without further
 * bounds checks.
 */
#include "engine/render/html_color.h"

#include <array>

namespace engine {
namespace {

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return std::nullopt;
}

} // namespace

std::optional<glm::vec4> ParseHtmlColor(std::string_view text) {
    if (text.empty() || text.front() != '#') {
        return std::nullopt;
    }
    const std::string_view digits = text.substr(1);
    const std::size_t size = digits.size();
    if (size != 3 && size != 4 && size != 6 && size != 8) {
        return std::nullopt;
    }
    // One digit per channel is that digit doubled: "F80" is "FF8800".
    const std::size_t perChannel = size <= 4 ? 1 : 2;
    // Alpha starts at 1 and is overwritten only when the text has a fourth channel.
    std::array<float, 4> channels{0.0f, 0.0f, 0.0f, 1.0f};
    for (std::size_t channel = 0; channel * perChannel < size; ++channel) {
        int value = 0;
        for (std::size_t i = 0; i < perChannel; ++i) {
            const std::optional<int> digit = HexDigit(digits[channel * perChannel + i]);
            if (!digit) {
                return std::nullopt;
            }
            // Shifts the earlier digit up one hex place: "8F" gives 8 * 16 + 15 = 143.
            value = value * 16 + *digit;
        }
        // Multiplying by 17 doubles a digit: 8 becomes 136, which is hex 88, and F becomes 255, so
        // a short form can reach full brightness.
        channels[channel] = static_cast<float>(perChannel == 1 ? value * 17 : value) / 255.0f;
    }
    return glm::vec4(channels[0], channels[1], channels[2], channels[3]);
}

} // namespace engine

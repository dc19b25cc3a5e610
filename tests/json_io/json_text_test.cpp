/*
 * Checks the writers that append JSON strings and floats to a text, by comparing exact output and
 * by reading the result back with nlohmann::json.
 */
#include "json_io/json_text.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <bit>
#include <cmath>
#include <cstdint>
#include <map>
#include <random>

namespace engine {
namespace {

using FloatJson =
    nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

// Starts from an empty string because the writer appends to its output rather than replacing it.
std::string Quoted(std::string_view text) {
    std::string out;
    json_io::AppendJsonString(out, text);
    return out;
}

TEST(JsonTextTest, StringsAreEscapedAndBadUtf8Replaced) {
    struct Case {
        std::string in;
        std::string out;
    };
    // Each bad byte gets its own U+FFFD, so the two-byte cut-off sequence yields two and the
    // three-byte surrogate three. The NUL case passes its length, 6, since a plain literal would
    // end at the NUL.
    const Case cases[] = {
        {"", R"("")"},
        {"Prefabs/UI/Window/HelpWindow", R"("Prefabs/UI/Window/HelpWindow")"},
        {"a\"b\\c", R"("a\"b\\c")"},
        {"line\nnext\ttab\r", R"("line\nnext\ttab\r")"},
        {std::string("nul\0x\x1f", 6), R"("nul\u0000x\u001f")"},
        {"关卡", "\"关卡\""},
        {"\xF0\x9F\x8F\x99", "\"\xF0\x9F\x8F\x99\""}, // four-byte sequence kept
        {"a\xFF"
         "b",
         "\"a\xEF\xBF\xBD"
         "b\""},                                                      // stray byte
        {"\xE5\x85", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},                 // cut-off sequence
        {"\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},                 // overlong '/'
        {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""}, // surrogate
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Quoted(c.in), c.out);
        // With exceptions turned off, a parse failure comes back as a discarded value.
        EXPECT_FALSE(nlohmann::json::parse(Quoted(c.in), nullptr, false).is_discarded()) << c.out;
    }
}

TEST(JsonTextTest, FloatsReadBackBitForBit) {
    std::mt19937 random(7);
    std::vector<float> values = {0.0f, -0.0f, 1.0f, 0.1f, 1e-45f, 3.4028235e38f, -2.5f, 16777216.0f};
    for (int i = 0; i < 20000; ++i) {
        // Random bit patterns reach subnormals and extreme exponents alike. About 1 in 256 is a
        // NaN or infinity and is dropped, as JSON has no number for those.
        float f = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        if (std::isfinite(f)) {
            values.push_back(f);
        }
    }
    for (float f : values) {
        std::string text;
        json_io::AppendJsonFloat(text, f);
        FloatJson parsed = FloatJson::parse(text);
        // Whole values need a fraction or exponent too: a bare "1" would be read as an integer.
        ASSERT_TRUE(parsed.is_number_float()) << text;
        // Bits are compared because 0.0f == -0.0f would hide a lost sign.
        ASSERT_EQ(std::bit_cast<std::uint32_t>(parsed.get<float>()), std::bit_cast<std::uint32_t>(f)) << text;
    }
    std::string special;
    json_io::AppendJsonFloat(special, std::nanf(""));
    json_io::AppendJsonFloat(special, -INFINITY);
    // Both calls append to the same text, hence two quoted strings back to back.
    EXPECT_EQ(special, R"("NaN""-Infinity")");
}

} // namespace
} // namespace engine

/*
 * Checks the shared parser for outside JSON text and the excerpts used to quote such text in
 * messages. The first test feeds it text at and beyond its limits and examines the error line; the
 * second cuts long, deep and badly encoded values down to excerpts. In both, the output must stay
 * short and be valid UTF-8 even when the input is neither.
 */
#include "json_io/outside_json.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Puts the inside value under exactly depth arrays, so Nested(2) gives "[[1]]".
std::string Nested(int depth, const std::string& inside = "1") {
    return std::string(static_cast<std::size_t>(depth), '[') + inside +
           std::string(static_cast<std::size_t>(depth), ']');
}

// Every reader of outside text parses through here, so these are the refusals they all share.
TEST(OutsideJson, RefusesNulDeepNestingAndNonJsonWithOneShortValidLine) {
    struct Case {
        const char* name;
        std::string text;
        const char* says; // empty: the text is read
    };
    // The object case wraps kMaxJsonDepth - 1 arrays in one object and so lands exactly on the
    // bound. The NUL case passes its length, 29, to keep what follows the NUL: 14 bytes of good
    // JSON, the NUL at offset 14, then 14 more.
    const Case cases[] = {
        {"nesting at the bound", Nested(json_io::kMaxJsonDepth), ""},
        {"objects and arrays count alike", "{\"a\":" + Nested(json_io::kMaxJsonDepth - 1) + "}", ""},
        {"one level past the bound", Nested(json_io::kMaxJsonDepth + 1), "nested deeper than 512 levels"},
        // Far past what copying or printing a value could survive, on any stack.
        {"a hundred thousand levels", Nested(100'000), "nested deeper than 512 levels"},
        {"unclosed depth", std::string(300'000, '['), "nested deeper than 512 levels"},
        {"a NUL after a good value", std::string("{\"do\":\"state\"}\0{\"do\":\"bogus\"}", 29),
         "a NUL byte at offset 14"},
        {"bytes that are not UTF-8", "[\"\xff\xfe\"]", "not JSON"},
        {"a bare word full of bad bytes", std::string(5000, '\xc3'), "not JSON"},
        {"two values", "{} {}", "not JSON"},
        {"nothing", "", "not JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        const std::optional<Json> read = json_io::ParseOutsideJson<Json>(c.text, error);
        // An empty says marks text that must be accepted, so the checks of the error are skipped.
        if (c.says[0] == '\0') {
            EXPECT_TRUE(read.has_value()) << error;
            continue;
        }
        EXPECT_FALSE(read.has_value());
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        EXPECT_TRUE(json_io::IsValidUtf8(error)) << error;
        // Holds for the 300,000-byte input too, so the message cannot be quoting its input whole.
        EXPECT_LT(error.size(), 300u) << error;
    }
}

TEST(OutsideJson, ExcerptsAreShortValidUtf8AndSayTheyWereCut) {
    std::string error;
    // Dereferenced unchecked: this depth is exactly at the bound, which the test above expects to
    // be read.
    const Json deep = *json_io::ParseOutsideJson<Json>(Nested(json_io::kMaxJsonDepth), error);
    const Json wide = Json(std::vector<int>(100'000, 7));
    const Json longText = Json(std::string(1'000'000, 'x') + "\u00e9");
    struct Case {
        const char* name;
        std::string excerpt;
        std::string starts;
        bool cut;
    };
    // In the last case 79 one-byte characters are followed by a two-byte one. The cut falls before
    // it, because keeping half of it would leave invalid UTF-8.
    const Case cases[] = {
        {"a short value whole", json_io::JsonExcerpt(Json{{"a", {1, "b"}}}), R"({"a":[1,"b"]})", false},
        {"a deep value", json_io::JsonExcerpt(deep), "[[[[[[", true},
        {"a wide value", json_io::JsonExcerpt(wide), "[7,7,7,", true},
        {"a long string", json_io::JsonExcerpt(longText), "\"xxxx", true},
        {"raw bytes escaped", json_io::TextExcerpt("a\xff\"b\n"), "a\xEF\xBF\xBD\\\"b\\n", false},
        {"cut before a character it cannot hold whole", json_io::TextExcerpt(std::string(79, 'x') + "\u00e9\u00e9"),
         std::string(79, 'x') + "...", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // rfind from position 0 is a prefix test: it can match only at the very start.
        EXPECT_EQ(c.excerpt.rfind(c.starts, 0), 0u) << c.excerpt;
        // The 3 extra bytes are the "..." added after a cut.
        EXPECT_LE(c.excerpt.size(), json_io::kExcerptBytes + 3) << c.excerpt;
        EXPECT_TRUE(json_io::IsValidUtf8(c.excerpt)) << c.excerpt;
        EXPECT_EQ(c.excerpt.ends_with("..."), c.cut) << c.excerpt;
    }
}

} // namespace
} // namespace engine

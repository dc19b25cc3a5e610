// Text layout: line breaks, wrapping and alignment, and UTF-8 decoding.
#include "gl_fixture.h"

#include "engine/backend/window/font.h"
#include "engine/core/log.h"

#include <algorithm>
#include <string>

namespace engine::window::testing {
namespace {

struct Lines {
    int count = 0;
    std::vector<float> left;  // left edge of each line's first glyph
    std::vector<float> right; // right edge of each line's last glyph
};

// Groups glyphs into lines by their vertical position.
Lines LinesOf(const TextLayout& layout) {
    Lines lines;
    float lastTop = 1e9f;
    for (const GlyphQuad& g : layout.glyphs) {
        if (std::abs(g.max.y - lastTop) > layout.lineHeight * 0.5f && g.max.y < lastTop) {
            ++lines.count;
            lines.left.push_back(g.min.x);
            lines.right.push_back(g.max.x);
            lastTop = g.max.y;
        }
        lines.left.back() = std::min(lines.left.back(), g.min.x);
        lines.right.back() = std::max(lines.right.back(), g.max.x);
    }
    return lines;
}

using FontTest = GlFixture;

TEST_F(FontTest, WrapsAtSpacesToFitTheBoxAndKeepsLongWordsWhole) {
    Font& font = s_renderer->GetFont();
    ASSERT_TRUE(font.Loaded());
    TextLayout one = font.Layout("alpha beta gamma", 20, 0.0f, true, 0.0f);
    float natural = one.size.x;
    EXPECT_EQ(LinesOf(one).count, 1);

    TextLayout wrapped = font.Layout("alpha beta gamma", 20, natural * 0.7f, true, 0.0f);
    Lines lines = LinesOf(wrapped);
    EXPECT_EQ(lines.count, 2);
    for (float right : lines.right) {
        EXPECT_LE(right, natural * 0.7f + 1.0f);
    }
    EXPECT_FLOAT_EQ(wrapped.size.y, 2 * wrapped.lineHeight);

    // A word wider than the box stays on its line rather than being split.
    EXPECT_EQ(LinesOf(font.Layout("incomprehensibilities", 20, 30.0f, true, 0.0f)).count, 1);
    // Without wrap only newlines break.
    EXPECT_EQ(LinesOf(font.Layout("alpha beta gamma", 20, natural * 0.7f, false, 0.0f)).count, 1);
    EXPECT_EQ(LinesOf(font.Layout("one\ntwo\nthree", 20, 0.0f, false, 0.0f)).count, 3);
}

TEST_F(FontTest, AlignsEachLineInsideTheBox) {
    Font& font = s_renderer->GetFont();
    const float box = 300.0f;
    struct Case {
        float align;
        float expected;  // where the point `align` of the way across each line's ink lands
        float tolerance; // glyph side bearings keep the ink a few pixels off the box's edges
    };
    for (Case c : {Case{0.0f, 0.0f, 4.0f}, Case{0.5f, box / 2, 3.0f}, Case{1.0f, box, 4.0f}}) {
        SCOPED_TRACE("align " + std::to_string(c.align));
        Lines lines = LinesOf(font.Layout("wide line\nx", 24, box, true, c.align));
        ASSERT_EQ(lines.count, 2);
        for (int l = 0; l < 2; ++l) {
            EXPECT_NEAR(lines.left[l] + (lines.right[l] - lines.left[l]) * c.align, c.expected, c.tolerance);
        }
    }
}

TEST_F(FontTest, EachPixelSizeIsBakedOnce) {
    Font& font = s_renderer->GetFont();
    int before = font.BakedSizes();
    (void)font.Layout("a", 33, 0, false, 0);
    (void)font.Layout("b", 33, 0, false, 0);
    (void)font.Layout("c", 34, 0, false, 0);
    EXPECT_EQ(font.BakedSizes() - before, 2);
}

TEST(Utf8, DecodesMultiByteTextAndReplacesMalformedBytes) {
    struct Case {
        std::string text;
        std::vector<uint32_t> expected;
    };
    const std::vector<Case> cases = {
        {"Ab", {'A', 'b'}},
        {"\xC3\xA9", {0xE9}},            // é
        {"\xE2\x9C\x93", {0x2713}},      // check mark
        {"\xF0\x9F\x99\x82", {0x1F642}}, // four bytes
        {"a\xFFz", {'a', 0xFFFD, 'z'}},  // stray byte
        {"\xE2\x9C", {0xFFFD, 0xFFFD}},  // cut short
        {"\xC3(", {0xFFFD, '('}},        // bad continuation
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecodeUtf8(c.text), c.expected) << c.text;
    }
}

TEST(FontFile, MissingFontLeavesTextUndrawnWithOneLine) {
    LogCapture log;
    ScopedQuietLog quiet;
    Font font;
    EXPECT_FALSE(font.Load("/nonexistent/font.ttf"));
    EXPECT_TRUE(font.Layout("text", 20, 0, false, 0).glyphs.empty());
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "/nonexistent/font.ttf"), 1);
}

} // namespace
} // namespace engine::window::testing

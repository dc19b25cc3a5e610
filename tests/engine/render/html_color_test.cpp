/*
 * Checks that the hex colour parser turns text into exact normalised RGBA values, and gives an
 * empty optional for malformed text.
 */
#include "engine/render/html_color.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using engine::ParseHtmlColor;

TEST(ParseHtmlColor, ReadsTheFourHexFormsInEitherCase) {
    struct Case {
        std::string text;
        glm::vec4 colour;
    };
    // Short forms repeat each digit: "#F80" reads as FF, 88, 00, so green is 136 / 255. Without
    // alpha digits, alpha is 1.
    const Case cases[] = {
        {"#A0C8FF", {160 / 255.0f, 200 / 255.0f, 1.0f, 1.0f}},
        {"#a0c8ff80", {160 / 255.0f, 200 / 255.0f, 1.0f, 128 / 255.0f}},
        {"#F80", {1.0f, 136 / 255.0f, 0.0f, 1.0f}},
        {"#f808", {1.0f, 136 / 255.0f, 0.0f, 136 / 255.0f}},
        {"#000000", {0.0f, 0.0f, 0.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseHtmlColor(c.text), c.colour) << c.text;
    }
}

TEST(ParseHtmlColor, RefusesAnythingElse) {
    // "#nope" and "# A0C8F" have an accepted length, so only the check of the digits refuses them.
    for (const char* text :
         {"", "#", "A0C8FF", "#A0C8F", "#A0C8FF0", "#A0C8FG", "#nope", "# A0C8F", "#A0C8FF800"}) {
        EXPECT_EQ(ParseHtmlColor(text), std::nullopt) << "'" << text << "'";
    }
}

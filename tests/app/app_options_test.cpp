#include "app/app_options.h"

#include <gtest/gtest.h>

using skyline::ParseAppOptions;

TEST(AppOptions, DefaultsAreAPortraitWindowWithNothingOverridden) {
    auto parsed = ParseAppOptions({});
    ASSERT_TRUE(parsed.error.empty());
    EXPECT_EQ(parsed.options.windowWidth, 540);
    EXPECT_EQ(parsed.options.windowHeight, 1170);
    EXPECT_FALSE(parsed.options.headless);
    EXPECT_FALSE(parsed.options.dataHome);
    EXPECT_FALSE(parsed.options.safeArea);
}

TEST(AppOptions, ReadsEveryFlag) {
    auto parsed =
        ParseAppOptions({"--window", "720x1560", "--fullscreen", "--data-home", "/tmp/h", "--data-dir",
                         "/tmp/d", "--seed", "42", "--safe-area", "0,60,1080,2220", "--screenshot",
                         "shot.png", "--frames", "30", "--debug-overlay", "--headless"});
    ASSERT_EQ(parsed.error, "");
    const auto& o = parsed.options;
    EXPECT_EQ(o.windowWidth, 720);
    EXPECT_EQ(o.windowHeight, 1560);
    EXPECT_TRUE(o.fullscreen);
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.debugOverlay);
    EXPECT_EQ(*o.dataHome, "/tmp/h");
    EXPECT_EQ(*o.dataDir, "/tmp/d");
    EXPECT_EQ(*o.seed, 42u);
    ASSERT_TRUE(o.safeArea);
    EXPECT_FLOAT_EQ(o.safeArea->y, 60);
    EXPECT_FLOAT_EQ(o.safeArea->height, 2220);
    EXPECT_EQ(*o.screenshot, "shot.png");
    EXPECT_EQ(o.frames, 30);
}

TEST(AppOptions, AScreenshotWithoutAFrameCountRendersOneFrame) {
    EXPECT_EQ(ParseAppOptions({"--screenshot", "a.png"}).options.frames, 1);
}

TEST(AppOptions, BadValuesAreRefusedWithAMessageThatNamesTheFlag) {
    struct Case {
        std::vector<std::string> args;
        std::string fragment;
    };
    for (const Case& c : {Case{{"--window", "big"}, "--window"}, Case{{"--window", "0x100"}, "--window"},
                          Case{{"--frames", "-3"}, "--frames"}, Case{{"--seed", "x"}, "--seed"},
                          Case{{"--safe-area", "1,2,3"}, "--safe-area"}, Case{{"--data-home"}, "--data-home"},
                          Case{{"--bogus"}, "--bogus"}}) {
        auto parsed = ParseAppOptions(c.args);
        EXPECT_NE(parsed.error.find(c.fragment), std::string::npos) << c.args[0] << ": " << parsed.error;
    }
}

/*
 * Pins down what ParseAppOptions accepts and refuses. It takes the arguments as a list of strings
 * and returns `options` together with `error`, and an empty `error` marks an accepted line.
 * Accepted lines are checked through the option values, refused ones through a fragment of the
 * message. Each test passes its own arguments and keeps nothing, so their order does not matter.
 */
#include "app/app_options.h"

#include <gtest/gtest.h>

using skyline::ParseAppOptions;

TEST(AppOptions, DefaultsAreAPortraitWindowWithNothingOverridden) {
    auto parsed = ParseAppOptions({});
    ASSERT_TRUE(parsed.error.empty());
    EXPECT_EQ(parsed.options.windowWidth, 540);
    EXPECT_EQ(parsed.options.windowHeight, 1170);
    // Tells the default size from one that was asked for, which the two numbers alone could not
    // do.
    EXPECT_FALSE(parsed.options.windowSizeGiven);
    EXPECT_FALSE(parsed.options.headless);
    // Tested for presence, not for a value: without its flag the option holds nothing.
    EXPECT_FALSE(parsed.options.dataHome);
    EXPECT_FALSE(parsed.options.safeArea);
}

TEST(AppOptions, ReadsEveryFlag) {
    // Flags with and without a value are mixed in one line, so taking one argument too many or too
    // few would upset the flags after it.
    auto parsed =
        ParseAppOptions({"--window", "720x1560", "--fullscreen", "--data-home", "/tmp/h", "--data-dir",
                         "/tmp/d", "--seed", "42", "--safe-area", "0,60,1080,2220", "--screenshot",
                         "shot.png", "--frames", "30", "--debug-overlay", "--headless", "--version"});
    ASSERT_EQ(parsed.error, "");
    const auto& o = parsed.options;
    EXPECT_EQ(o.windowWidth, 720);
    EXPECT_EQ(o.windowHeight, 1560);
    EXPECT_TRUE(o.windowSizeGiven);
    EXPECT_TRUE(o.fullscreen);
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.debugOverlay);
    EXPECT_EQ(*o.dataHome, "/tmp/h");
    EXPECT_EQ(*o.dataDir, "/tmp/d");
    EXPECT_EQ(*o.seed, 42u);
    // Must hold before the reads through `->` below. The four numbers are x, y, width and height,
    // so 0,60,1080,2220 gives y 60 and height 2220.
    ASSERT_TRUE(o.safeArea);
    EXPECT_FLOAT_EQ(o.safeArea->y, 60);
    EXPECT_FLOAT_EQ(o.safeArea->height, 2220);
    EXPECT_EQ(*o.screenshot, "shot.png");
    EXPECT_EQ(o.frames, 30);
    EXPECT_TRUE(o.showVersion);
    EXPECT_FALSE(ParseAppOptions({}).options.showVersion);
}

TEST(AppOptions, AScreenshotWithoutAFrameCountRendersOneFrame) {
    // Without --screenshot nothing here asks for a frame; with both flags the given count stands,
    // as the 30 above shows.
    EXPECT_EQ(ParseAppOptions({"--screenshot", "a.png"}).options.frames, 1);
}

// Every option that takes a value refuses it missing, empty, negative, huge or malformed, with one
// message naming the option and quoting what it got; the app then exits with 2.
TEST(AppOptions, BadValuesAreRefusedWithAMessageThatNamesTheFlag) {
    struct Case {
        std::vector<std::string> args;
        std::string fragment;
    };
    // Several numbers lie one past a limit: 16385 for a window side, 2147483648 for an int,
    // 4294967296 for a 32-bit seed. An argument that is itself a flag does not serve as a value,
    // so "--screenshot --headless" counts as a missing one.
    const Case cases[] = {
        {{"--window"}, "--window needs a value"},
        {{"--window", "big"}, "'big'"},
        {{"--window", "0x0"}, "'0x0'"},
        {{"--window", "0x100"}, "'0x100'"},
        {{"--window", "-540x1170"}, "'-540x1170'"},
        {{"--window", "540x"}, "'540x'"},
        {{"--window", "540x1170x3"}, "'540x1170x3'"},
        {{"--window", "16385x100"}, "from 1 to 16384"},
        {{"--window", "100x99999999999"}, "'100x99999999999'"},
        {{"--window", " 540x1170"}, "' 540x1170'"},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "-3"}, "'-3'"},
        {{"--frames", "0"}, "'0'"},
        {{"--frames", "2147483648"}, "'2147483648'"},
        {{"--frames", "1.5"}, "'1.5'"},
        {{"--frames", "+3"}, "'+3'"},
        {{"--seed", "x"}, "--seed expects"},
        {{"--seed", "-1"}, "'-1'"},
        {{"--seed", "4294967296"}, "'4294967296'"},
        {{"--seed"}, "--seed needs a value"},
        {{"--safe-area", "1,2,3"}, "'1,2,3'"},
        {{"--safe-area", "1,2,3,4,"}, "'1,2,3,4,'"},
        {{"--safe-area", "0,0,nan,100"}, "'0,0,nan,100'"},
        {{"--safe-area", "0,0,inf,100"}, "'0,0,inf,100'"},
        {{"--safe-area", "-10,0,100,100"}, "'-10,0,100,100'"},
        {{"--safe-area", "0,0,1e30,100"}, "'0,0,1e30,100'"},
        {{"--safe-area", "0,0,0,100"}, "--safe-area needs a WIDTH and a HEIGHT above 0"},
        {{"--data-home"}, "--data-home needs a value"},
        {{"--data-home", ""}, "--data-home expects a value, got ''"},
        {{"--data-dir", ""}, "--data-dir expects a value, got ''"},
        {{"--screenshot", ""}, "--screenshot expects a value, got ''"},
        {{"--screenshot", "--headless"}, "--screenshot needs a value"},
        {{"--data-home", "--frames", "3"}, "--data-home needs a value"},
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--headless", "stray"}, "unknown option 'stray'"},
    };
    for (const Case& c : cases) {
        const auto parsed = ParseAppOptions(c.args);
        // A line accepted by mistake fails here too, since its empty error contains none of the
        // fragments.
        EXPECT_NE(parsed.error.find(c.fragment), std::string::npos)
            << testing::PrintToString(c.args) << ": " << parsed.error;
    }
}

TEST(AppOptions, ValuesAtTheirLimitsAreTaken) {
    // Each limit is itself allowed: 16384 passes where 16385 is refused. The safe area takes
    // fractions, so a height of 0.5 is above 0 and passes, while --frames refuses 1.5.
    const auto parsed = ParseAppOptions({"--window", "16384x1", "--frames", "2147483647", "--seed",
                                         "4294967295", "--safe-area", "0,0,16384,0.5"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.windowWidth, 16384);
    EXPECT_EQ(parsed.options.frames, 2147483647);
    EXPECT_EQ(*parsed.options.seed, 4294967295u);
    EXPECT_FLOAT_EQ(parsed.options.safeArea->height, 0.5f);
}

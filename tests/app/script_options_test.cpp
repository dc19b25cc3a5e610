/*
 * Checks the script, step, stage and scene options of ParseAppOptions, first with values it takes
 * and then with values it refuses. As the error text is empty on success, the good case tests that
 * before reading the optionals.
 */
#include "app/app_options.h"

#include <gtest/gtest.h>

using skyline::ParseAppOptions;

TEST(ScriptOptions, ScriptStepAndStageAreRead) {
    auto parsed = ParseAppOptions({"--script", "play.txt", "--step", "0.02", "--stage", "3", "--headless"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(*parsed.options.script, "play.txt");
    EXPECT_FLOAT_EQ(*parsed.options.step, 0.02f);
    EXPECT_EQ(*parsed.options.stage, 3);
    // A script without --step leaves the step empty, so no default is filled in at parsing.
    EXPECT_FALSE(ParseAppOptions({"--script", "a"}).options.step);
    EXPECT_EQ(ParseAppOptions({"--scene", "Lobby"}).options.scene, "Lobby");
}

TEST(ScriptOptions, BadValuesAreRefusedSayingWhy) {
    struct Case {
        std::vector<std::string> arguments;
        const char* fragment;
    };
    // "--step 0.1" is within range and is refused just because no script goes with it; the other
    // step rows therefore name a script, so that the value itself is what fails.
    const Case cases[] = {
        {{"--script"}, "--script needs a value"},
        {{"--script", "a", "--step", "0"}, "--step expects seconds between 0.001 and 1"},
        {{"--script", "a", "--step", "2"}, "between 0.001 and 1"},
        {{"--script", "a", "--step", "nan"}, "between 0.001 and 1"},
        {{"--script", "a", "--step", "fast"}, "got 'fast'"},
        {{"--step", "0.1"}, "give --script too"},
        {{"--stage", "-1"}, "--stage expects a stage index"},
        {{"--stage", "two"}, "--stage expects a stage index"},
        {{"--scene", "Office"}, "--scene expects one of Boot, Game, Lobby, got 'Office'"},
        {{"--scene"}, "--scene needs a value"},
    };
    for (const Case& c : cases) {
        // Names the row by its last argument in a failure report.
        SCOPED_TRACE(c.arguments.back());
        auto parsed = ParseAppOptions(c.arguments);
        EXPECT_NE(parsed.error.find(c.fragment), std::string::npos) << parsed.error;
    }
}

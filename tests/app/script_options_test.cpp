/*
 * Covers the options that choose what to play: a script with its step, a stage, a scene, a daily
 * date or an endless block. Each goes through ParseAppOptions, and the tests read either the
 * parsed value or the message in `error`. Some refusals concern one value, others a combination of
 * flags that are fine apart.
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
    // The step stays empty when only the script is given, so code that uses it must handle its
    // absence.
    EXPECT_FALSE(ParseAppOptions({"--script", "a"}).options.step);
    EXPECT_EQ(ParseAppOptions({"--scene", "Lobby"}).options.scene, "Lobby");
    EXPECT_EQ(ParseAppOptions({"--daily", "2027-01-10"}).options.daily, (puzzle::CalendarDate{2027, 1, 10}));
    EXPECT_EQ(ParseAppOptions({"--endless", "6:crossing"}).options.endless,
              (puzzle::BlockChoice{6, puzzle::Grade::Crossing}));
}

TEST(ScriptOptions, BadValuesAreRefusedSayingWhy) {
    struct Case {
        std::vector<std::string> arguments;
        const char* fragment;
    };
    // The date is checked against the calendar: 2027 is no leap year, so February 29 is refused.
    // In the "give one" cases both values are valid and only the pairing is wrong.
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
        {{"--daily", "2027-02-29"}, "--daily expects a date YYYY-MM-DD, got '2027-02-29'"},
        {{"--daily", "10.1.2027"}, "--daily expects a date"},
        {{"--endless", "7:crossing"}, "--endless expects SIZE:GRADE, a size 4 to 6"},
        {{"--endless", "6:bounds"}, "got '6:bounds'"}, // only with givens
        {{"--endless", "5"}, "--endless expects SIZE:GRADE"},
        {{"--daily", "2027-01-10", "--endless", "5:crossing"}, "give one"},
        {{"--stage", "2", "--daily", "2027-01-10"}, "give one"},
    };
    for (const Case& c : cases) {
        // Names the failing case by its last argument, so a case needs at least one.
        SCOPED_TRACE(c.arguments.back());
        auto parsed = ParseAppOptions(c.arguments);
        EXPECT_NE(parsed.error.find(c.fragment), std::string::npos) << parsed.error;
    }
}

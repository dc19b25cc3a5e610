// The daily record: the streak counts days in a row up to the latest solved day and starts anew
// after a missed one, each day keeps its own best run, only the latest days keep their cities, and a
// spoiled list of days reads as the dates it still holds.
#include "game/data/daily_record.h"

#include "engine/services/player_prefs.h"
#include "game/data/data_manager_world.h"

#include <gtest/gtest.h>

#include <vector>

using namespace skyline;
using engine::PlayerPrefs;
using puzzle::CalendarDate;

namespace {

struct DailyRecord : testing::Test {
    testing_support::ScratchDataFolders folders;
};

CalendarDate Day(int day) { return puzzle::DateOfDay(puzzle::DayNumber({2027, 1, 1}) + day); }

TEST_F(DailyRecord, TheStreakCountsDaysInARowAndAMissedDayStartsItAnew) {
    const struct {
        int day;    // days after 1 January 2027
        int streak; // after solving it
    } solves[] = {
        {0, 1}, {1, 2}, {1, 2}, // the same day again counts once
        {3, 1},                 // day 2 missed
        {4, 2}, {2, 5},         // day 2 solved late fills the gap
        {-5, 5},                // a day long before leaves the latest run as it is
        {-1, 6},                // one that joins it lengthens it
    };
    for (const auto& solve : solves) {
        SCOPED_TRACE(solve.day);
        RecordDailySolve(Day(solve.day), {30.0f, 16});
        EXPECT_EQ(DailyStreak(), solve.streak);
    }
    EXPECT_EQ(SolvedDays().size(), 7u);
    EXPECT_EQ(SolvedDays().front(), Day(-5));
    // As it stands later: still going the day after the latest solve, gone once a day is missed.
    EXPECT_EQ(CurrentStreak(Day(4)), 6);
    EXPECT_EQ(CurrentStreak(Day(5)), 6);
    EXPECT_EQ(CurrentStreak(Day(6)), 0);
}

TEST_F(DailyRecord, EachDayKeepsItsBestRunAndOnlyTheLatestDaysKeepTheirCities) {
    RecordDailySolve(Day(0), {90.0f, 20});
    RecordDailySolve(Day(0), {120.0f, 18});
    RecordDailySolve(Day(1), {40.0f, 40});
    const auto first = GetBestRun(DailyRunKeys(Day(0)));
    ASSERT_TRUE(first.has_value());
    EXPECT_FLOAT_EQ(first->seconds, 90.0f);
    EXPECT_EQ(first->moves, 18);
    EXPECT_EQ(GetBestRun(DailyRunKeys(Day(1)))->moves, 40);

    for (int day = 0; day <= DailyCitiesKept; ++day) {
        PlayerPrefs::SetString(DailyCityKey(Day(day)), "city");
        RecordDailySolve(Day(day), {10.0f, 10});
    }
    EXPECT_FALSE(PlayerPrefs::HasKey(DailyCityKey(Day(0))));
    EXPECT_TRUE(PlayerPrefs::HasKey(DailyCityKey(Day(1))));
    EXPECT_TRUE(PlayerPrefs::HasKey(DailyCityKey(Day(DailyCitiesKept))));
    EXPECT_TRUE(GetBestRun(DailyRunKeys(Day(0))).has_value()); // the best run stays
}

TEST_F(DailyRecord, ASpoiledListOfDaysKeepsTheDatesItHolds) {
    PlayerPrefs::SetString(DailyDaysKey, "2027-01-03,,yesterday,2027-02-30,2027-01-01,2027-01-03");
    EXPECT_EQ(SolvedDays(), (std::vector<CalendarDate>{{2027, 1, 1}, {2027, 1, 3}}));
    RecordDailySolve({2027, 1, 2}, {5.0f, 9});
    EXPECT_EQ(PlayerPrefs::GetString(DailyDaysKey), "2027-01-01,2027-01-02,2027-01-03");
    EXPECT_EQ(DailyStreak(), 3);
}

} // namespace

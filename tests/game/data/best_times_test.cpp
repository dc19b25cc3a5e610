// The best run per stage: each of time and moves kept at its own best, stored under keys of its
// own, read back after a restart, and stored values that no run can have read as none.
#include "game/data/best_times.h"

#include "engine/core/log.h"
#include "engine/services/player_prefs.h"
#include "game/data/data_manager_world.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace skyline;
using engine::LogLevel;
using engine::PlayerPrefs;

namespace {

struct BestTimes : testing::Test {
    testing_support::ScratchDataFolders folders;
};

} // namespace

TEST_F(BestTimes, EachOfTimeAndMovesKeepsItsBestAndSurvivesARestart) {
    EXPECT_FALSE(GetBestRun(2).has_value());
    const struct {
        StageRun run;
        float bestSeconds;
        int bestMoves;
    } runs[] = {
        {{90.5f, 20}, 90.5f, 20},
        {{120.0f, 16}, 90.5f, 16}, // slower but fewer moves
        {{60.0f, 30}, 60.0f, 16},  // faster but more moves
    };
    for (const auto& r : runs) {
        const StageRun best = RecordStageRun(2, r.run);
        EXPECT_FLOAT_EQ(best.seconds, r.bestSeconds);
        EXPECT_EQ(best.moves, r.bestMoves);
    }
    PlayerPrefs::Save();   // as the victory saves it, with its city
    PlayerPrefs::Reload(); // as a new run of the game reads the store
    const auto stored = GetBestRun(2);
    ASSERT_TRUE(stored.has_value());
    EXPECT_FLOAT_EQ(stored->seconds, 60.0f);
    EXPECT_EQ(stored->moves, 16);
    EXPECT_FALSE(GetBestRun(1).has_value());
    // The progress keys are not the best's: a city stored under "2" is left alone.
    EXPECT_FALSE(PlayerPrefs::HasKey("2"));
    EXPECT_EQ(BestSecondsKey(2), "BestSeconds2");
    EXPECT_EQ(BestMovesKey(2), "BestMoves2");
}

TEST_F(BestTimes, AStoredBestNoRunCanHaveReadsAsNoneAndTheNextWinWritesOverIt) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char* name;
        float seconds;
        int moves;
        bool read;
    } cases[] = {
        {"negative time", -3.0f, 5, false},
        {"not a number", nan, 5, false},
        // Once cast to a long and shown as "Best -153722867280912930:-8".
        {"a time no long holds", 1e19f, 5, false},
        {"past a hundred hours", kLongestBestSeconds + 1.0f, 5, false},
        {"no moves", 10.0f, 0, false},
        {"negative moves", 10.0f, -1, false},
        {"past a million moves", 10.0f, kMostBestMoves + 1, false},
        {"the longest and the most", kLongestBestSeconds, kMostBestMoves, true},
        {"the fastest and the fewest", 0.0f, 1, true},
    };
    engine::LogCapture log;
    engine::ScopedQuietLog quiet;
    int stage = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerPrefs::SetFloat(BestSecondsKey(stage), c.seconds);
        PlayerPrefs::SetInt(BestMovesKey(stage), c.moves);
        log.Clear();
        EXPECT_EQ(GetBestRun(stage).has_value(), c.read);
        EXPECT_EQ(GetBestRun(stage).has_value(), c.read);
        EXPECT_EQ(log.Count(LogLevel::Warning), c.read ? 0 : 1) << "once per stage";
        ++stage;
    }
    PlayerPrefs::SetFloat(BestSecondsKey(stage), 10.0f);
    PlayerPrefs::SetString(BestMovesKey(stage), "many"); // the wrong type reads as the default
    EXPECT_FALSE(GetBestRun(stage).has_value());
    const StageRun best = RecordStageRun(0, {42.0f, 9});
    EXPECT_FLOAT_EQ(best.seconds, 42.0f);
    EXPECT_EQ(best.moves, 9);
}

TEST(BestTimeText, MinutesAndSecondsRoundedDownHoursPastAnHour) {
    EXPECT_EQ(FormatSeconds(0.0f), "0:00");
    EXPECT_EQ(FormatSeconds(67.9f), "1:07");
    EXPECT_EQ(FormatSeconds(3723.0f), "1:02:03");
    EXPECT_EQ(FormatSeconds(-5.0f), "0:00");
    EXPECT_EQ(FormatSeconds(std::numeric_limits<float>::infinity()), "0:00");
    EXPECT_EQ(FormatBestRun({67.0f, 14}), "Best 1:07 \u00b7 14 moves");
    EXPECT_EQ(FormatBestRun({5.0f, 1}), "Best 0:05 \u00b7 1 move");
}

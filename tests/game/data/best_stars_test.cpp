/*
 * Checks how hints and clashes lower a solve from three stars to one, and that a stage's best
 * count sits in the preference store, where a worse run leaves it as it is.
 */
#include "game/data/best_stars.h"

#include "engine/services/player_prefs.h"
#include "game/data/data_manager_world.h"

#include <gtest/gtest.h>

using namespace skyline;

TEST(Stars, ThreeForACleanSolveTwoForUpToTwoSlipsOneBeyond) {
    struct Case {
        int hints, clashes, stars;
    };
    const Case cases[] = {{0, 0, 3}, {1, 0, 2}, {0, 2, 2}, {1, 1, 2}, {2, 1, 1}, {0, 7, 1}, {-1, 0, 3}};
    for (const Case& c : cases) {
        EXPECT_EQ(StarsFor(c.hints, c.clashes), c.stars) << c.hints << " " << c.clashes;
    }
}

TEST(Stars, TheBestOfAStageIsKeptUnderItsOwnKeyAndANonsenseValueReadsAsNone) {
    testing_support::ScratchDataFolders folders;
    EXPECT_EQ(GetBestStars(4), 0);
    EXPECT_EQ(RecordStageStars(4, 2), 2);
    EXPECT_EQ(RecordStageStars(4, 1), 2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("BestStars4", 0), 2);
    EXPECT_EQ(GetBestStars(5), 0);
    // 9 is more than a solve can earn, so it reads as 0 and does not outrank the 3 recorded next.
    engine::PlayerPrefs::SetInt(BestStarsKey(5), 9);
    EXPECT_EQ(GetBestStars(5), 0);
    EXPECT_EQ(RecordStageStars(5, 3), 3);
}

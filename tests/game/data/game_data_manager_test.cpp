// The player's progress: the playing stage, the frontier of unlocked stages, stored cities, the
// first-play flag and the layout per board size, as kept in (and saved to) the preference store.
#include "data_manager_world.h"

#include "engine/core/log.h"
#include "engine/services/player_prefs.h"
#include "engine/services/resources.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::LogLevel;
using engine::PlayerPrefs;
using skyline::GameDataManager;
using skyline::LayoutSettingData;
using testing_support::DataManagerWorld;

using Strings = std::vector<std::string>;
using GameDataManagerTest = DataManagerWorld;

} // namespace

TEST_F(GameDataManagerTest, AFreshInstallStartsAtStageZeroWithNothingSolved) {
    GameDataManager* manager = BootWithStages(5);
    EXPECT_EQ(manager->StageIndex(), 0);
    EXPECT_EQ(manager->UnLockedStage(), 0);
    EXPECT_TRUE(GameDataManager::isFirst());
    for (int stage = 0; stage < 5; ++stage) {
        EXPECT_EQ(manager->GetStageStoredData(stage), std::nullopt) << stage;
    }
}

TEST_F(GameDataManagerTest, RefreshStageWrapsIntoTheTableAndSavesAtOnce) {
    GameDataManager* manager = BootWithStages(5);
    struct Case {
        int index;
        int stored;
    };
    // The remainder in C++ keeps the sign of the dividend, so a negative index needs the table
    // size added back: INT_MIN % 5 is -3, which becomes 2, and -6 % 5 is -1, which becomes 4. The
    // two extremes also catch arithmetic that would overflow before the remainder is taken.
    for (const Case c : {Case{-1, 4}, Case{5, 0}, Case{12, 2}, Case{3, 3}, Case{-6, 4}, Case{INT_MIN, 2},
                         Case{INT_MAX, 2}}) {
        manager->RefreshStage(c.index);
        EXPECT_EQ(manager->StageIndex(), c.stored) << c.index;
        // SavedPrefs reads the file, so this holds only if RefreshStage saved by itself. No
        // wrapped index is -99, so a key missing from the file fails the check.
        EXPECT_EQ(SavedPrefs().GetInt("PlayingStage", -99), c.stored) << c.index;
    }
}

TEST_F(GameDataManagerTest, RefreshStageWithoutATableLogsAndLeavesThePlayingStage) {
    PlayerPrefs::SetInt("PlayingStage", 3);
    engine::LogCapture log;
    engine::ScopedQuietLog quiet;
    GameDataManager* manager = Boot(); // no table file: the load fails
    // Drops what the failed load logged, so the count below is RefreshStage's own line.
    log.Clear();
    manager->RefreshStage(4);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("PlayingStage"), 3);
    // The 3 was set in memory only. Its absence from the file shows that RefreshStage gave up
    // before saving anything.
    EXPECT_FALSE(SavedPrefs().HasKey("PlayingStage"));
}

TEST_F(GameDataManagerTest, AStoredPlayingStageOutsideTheTableIsWrappedWithOneWarning) {
    PlayerPrefs::SetInt("PlayingStage", 7);
    GameDataManager* manager = BootWithStages(5);
    engine::LogCapture log;
    engine::ScopedQuietLog quiet;
    // 7 % 5 is 2. The second read gives the same stage but adds no warning.
    EXPECT_EQ(manager->StageIndex(), 2);
    EXPECT_EQ(manager->StageIndex(), 2);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_EQ(manager->GetStageConfig(manager->StageIndex())->Id(), 102);
    EXPECT_EQ(PlayerPrefs::GetInt("PlayingStage"), 7) << "reading never rewrites the store";

    // Another bad value under the same key is warned about anew, so the count, which runs on from
    // the first value, reaches 2.
    PlayerPrefs::SetInt("PlayingStage", -1);
    EXPECT_EQ(manager->StageIndex(), 4);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

// Stored progress a hand edit or another version spoiled: each value reads as one the game can
// play, with one warning however often it is read, and the store keeps the value until the game
// writes the key again. A huge "UnLockedStage" would have the lobby walk two billion stages.
TEST_F(GameDataManagerTest, SpoiledStoredProgressIsWarnedOnceAndReadAsPlayable) {
    // Each case spoils one key through store, a plain function pointer, so its lambdas can't
    // capture. The other fields are what all three getters must then return.
    struct Case {
        const char* name;
        void (*store)();
        int unlocked;
        int playing;
        bool first;
    };
    // The two stage keys are mended differently. The frontier is clamped to 0..5, where 5 means
    // the whole table is unlocked, while the playing stage wraps, so INT_MAX gives 2. A value of
    // the wrong type reads as if the key had not been set.
    const Case cases[] = {
        {"UnLockedStage negative", [] { PlayerPrefs::SetInt("UnLockedStage", -5); }, 0, 0, true},
        {"UnLockedStage INT_MIN", [] { PlayerPrefs::SetInt("UnLockedStage", INT_MIN); }, 0, 0, true},
        {"UnLockedStage beyond the table", [] { PlayerPrefs::SetInt("UnLockedStage", 6); }, 5, 0, true},
        {"UnLockedStage huge", [] { PlayerPrefs::SetInt("UnLockedStage", INT_MAX); }, 5, 0, true},
        {"UnLockedStage a float", [] { PlayerPrefs::SetFloat("UnLockedStage", 2.0f); }, 0, 0, true},
        {"PlayingStage a string", [] { PlayerPrefs::SetString("PlayingStage", "3"); }, 0, 0, true},
        {"PlayingStage huge", [] { PlayerPrefs::SetInt("PlayingStage", INT_MAX); }, 0, INT_MAX % 5, true},
        {"first a float", [] { PlayerPrefs::SetFloat("first", std::nanf("")); }, 0, 0, true},
        {"first a string", [] { PlayerPrefs::SetString("first", "1"); }, 0, 0, true},
    };
    // One manager serves all the cases, so a warning given in one case must not silence the next.
    GameDataManager* manager = BootWithStages(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Leaves the case's key as the only one stored. The missing ones read as their defaults
        // without a warning, which is why exactly one is expected below.
        PlayerPrefs::DeleteAll();
        c.store();
        engine::LogCapture log;
        engine::ScopedQuietLog quiet;
        for (int read = 0; read < 3; ++read) {
            EXPECT_EQ(manager->UnLockedStage(), c.unlocked);
            EXPECT_EQ(manager->StageIndex(), c.playing);
            EXPECT_EQ(GameDataManager::isFirst(), c.first);
        }
        EXPECT_EQ(log.Count(LogLevel::Warning), 1);
        EXPECT_EQ(log.Count(LogLevel::Error), 0);
        ASSERT_NE(manager->GetStageConfig(manager->StageIndex()), nullptr);
    }
}

TEST_F(GameDataManagerTest, AStagePositionOutsideTheTableIsNoneWithAnErrorLine) {
    GameDataManager* manager = BootWithStages(5);
    engine::LogCapture log;
    engine::ScopedQuietLog quiet;
    // -1 and 5 lie just outside the positions 0 to 4. Unlike RefreshStage, this lookup does not
    // wrap, and each call logs its own error.
    for (int position : {-1, 5, INT_MAX}) {
        EXPECT_EQ(manager->GetStageConfig(position), nullptr) << position;
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 3);
    EXPECT_EQ(manager->GetStageConfig(4)->Id(), 104);
}

TEST_F(GameDataManagerTest, AFirstCompletionAtTheFrontierUnlocksNotifiesOnceAndIsSaved) {
    GameDataManager* manager = BootWithStages(5);
    engine::LogCapture log;
    // Whatever the SDK does with the notice, the win is on disk by then.
    int unlockedOnDiskAtTheNotice = -1;
    // The sink runs while the notice is being logged, so it sees the file as it stands at that
    // moment. If no notice came, the -1 would remain and fail the check.
    const engine::ScopedLogSink atTheNotice([&](LogLevel, const std::string& text) {
        if (text.rfind("SDK: level completed", 0) == 0) {
            unlockedOnDiskAtTheNotice = SavedPrefs().GetInt("UnLockedStage");
        }
    });
    manager->StoreStageData({"a/1", "b/2", "c/3", "d/4"});
    EXPECT_EQ(unlockedOnDiskAtTheNotice, 1);
    EXPECT_EQ(PlayerPrefs::GetString("0"), "a/1|b/2|c/3|d/4");
    EXPECT_EQ(manager->UnLockedStage(), 1);
    // The first count takes in a notice for any stage and the second only stage 0's, so together
    // they rule out an extra notice for another stage.
    EXPECT_EQ(log.CountContaining(LogLevel::Info, "SDK: level completed"), 1);
    EXPECT_EQ(log.CountContaining(LogLevel::Info, "SDK: level completed 0"), 1);
    const engine::PreferenceStore saved = SavedPrefs();
    EXPECT_EQ(saved.GetString("0"), "a/1|b/2|c/3|d/4");
    EXPECT_EQ(saved.GetInt("UnLockedStage"), 1);

    // Storing a win does not move the playing stage on. Without this step the next city would
    // replace stage 0's, and the frontier would stay at 1.
    manager->RefreshStage(manager->StageIndex() + 1);
    manager->StoreStageData({"e/1"});
    EXPECT_EQ(manager->UnLockedStage(), 2);
    EXPECT_EQ(log.CountContaining(LogLevel::Info, "SDK: level completed 1"), 1);
}

TEST_F(GameDataManagerTest, AReplayBelowTheFrontierOnlyReplacesItsCity) {
    GameDataManager* manager = BootWithStages(5);
    // With the frontier at 3, stage 1 counts as already won, so storing it again must neither move
    // the frontier nor send a notice.
    PlayerPrefs::SetInt("UnLockedStage", 3);
    manager->RefreshStage(1);
    PlayerPrefs::SetString("1", "old|city");
    engine::LogCapture log;
    manager->StoreStageData({"new", "city"});
    EXPECT_EQ(manager->GetStageStoredData(1), (Strings{"new", "city"}));
    EXPECT_EQ(manager->UnLockedStage(), 3);
    EXPECT_EQ(log.CountContaining(LogLevel::Info, "SDK: level completed"), 0);
    EXPECT_EQ(SavedPrefs().GetString("1"), "new|city");
}

TEST_F(GameDataManagerTest, ATestStagePinsEveryPlayAndCanLiftTheFrontierPastUnsolvedStages) {
    GameDataManager* manager = BootWithStages(5);
    manager->_testStage = 3;
    // The 1 is stored although the pin hides it, and it shows again once the pin is lifted below.
    manager->RefreshStage(1);
    EXPECT_EQ(manager->StageIndex(), 3);
    manager->StoreStageData({"x"});
    EXPECT_EQ(PlayerPrefs::GetString("3"), "x");
    // The frontier goes to one past the stage just won, 3 + 1, even though stages 0 to 2 have no
    // city.
    EXPECT_EQ(manager->UnLockedStage(), 4);
    EXPECT_EQ(manager->GetStageStoredData(1), std::nullopt);
    // A negative test stage turns the pin off.
    manager->_testStage = -1;
    EXPECT_EQ(manager->StageIndex(), 1);
}

TEST_F(GameDataManagerTest, StoredCitiesSplitAtEverySeparatorKeepingEmptyPieces) {
    GameDataManager* manager = BootWithStages(5);
    struct Case {
        const char* stored;
        std::optional<Strings> read;
    };
    // Two separators always make three pieces, so "|a|" keeps an empty one at each end.
    for (const Case& c : {Case{"a||b", Strings{"a", "", "b"}}, Case{"|a|", Strings{"", "a", ""}},
                          Case{"one", Strings{"one"}}, Case{"", std::nullopt}}) {
        // Position 12 lies outside the five-stage table, yet its city is still read: the lookup
        // goes by key and does not check the table.
        PlayerPrefs::SetString("12", c.stored);
        EXPECT_EQ(manager->GetStageStoredData(12), c.read) << c.stored;
    }
    manager->StoreStageData({});
    EXPECT_EQ(manager->GetStageStoredData(0), std::nullopt) << "an empty city is stored as nothing";
}

TEST_F(GameDataManagerTest, TheFirstPlayFlagIsStoredInvertedAndSavedAtOnce) {
    // No world is booted here, as the flag is static and needs only the preference store. It is
    // kept as "already played", so a missing key, read as 0, means a first play.
    GameDataManager::isFirst(false);
    EXPECT_FALSE(GameDataManager::isFirst());
    EXPECT_EQ(PlayerPrefs::GetInt("first"), 1);
    EXPECT_EQ(SavedPrefs().GetInt("first", -1), 1);
    GameDataManager::isFirst(true);
    EXPECT_TRUE(GameDataManager::isFirst());
    // The default of -1 tells a saved 0 from a key that never reached the file.
    EXPECT_EQ(SavedPrefs().GetInt("first", -1), 0);
}

TEST_F(GameDataManagerTest, TheFirstLayoutEntryOfABoardSizeWinsAndAMissingSizeIsAllZero) {
    engine::GameObject* foundation = engine::Resources::TemplateStore().CreateGameObject("foundation");
    // Must be filled before the boot, since the boot scene hands the list to the manager as it
    // loads. Size 3 appears twice, and the 99 must not replace the 40.
    layout = {{3, foundation, 40.0f}, {4, nullptr, 50.0f}, {3, nullptr, 99.0f}};
    GameDataManager* manager = BootWithStages(1);
    const LayoutSettingData three = manager->GetLayoutSettingByLength(3);
    EXPECT_EQ(three.Length, 3);
    EXPECT_EQ(three.FoundationTemplate.Get(), foundation);
    EXPECT_EQ(three.CameraFieldView, 40.0f);
    EXPECT_EQ(manager->GetLayoutSettingByLength(4).CameraFieldView, 50.0f);
    // No entry has size 5. A Length of 0, which differs from the size asked for, tells the caller
    // that nothing matched.
    const LayoutSettingData none = manager->GetLayoutSettingByLength(5);
    EXPECT_EQ(none.Length, 0);
    EXPECT_FALSE(none.FoundationTemplate);
    EXPECT_EQ(none.CameraFieldView, 0.0f);
}

// Loading the stage table: when it arrives, that it lasts the whole run, and what a failed load
// leaves behind for the boot scene to show.
#include "data_manager_world.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace {

using engine::LogLevel;
using skyline::GameDataManager;
using skyline::StageTableState;
using testing_support::DataManagerWorld;
using testing_support::StageJson;
using testing_support::TableJson;

using StageTableLoad = DataManagerWorld;

} // namespace

// LoadSceneNow builds the manager but runs no frame, so the state is still NotStarted. The first
// Step moves it to Loading and the second delivers the table. That lag of one frame is what other
// tests rely on when they step once to catch a load on its way.
TEST_F(StageTableLoad, ArrivesOnTheFrameAfterTheManagersFirstAndStaysAcrossSceneChanges) {
    WriteTable(TableJson(3));
    scenes.LoadSceneNow("Boot");
    GameDataManager* manager = GameDataManager::Instance();
    EXPECT_EQ(manager->TableState(), StageTableState::NotStarted);
    // A lookup before the table has arrived gives null, not an assertion or a default stage, so
    // callers have to check the pointer.
    EXPECT_EQ(manager->GetStageConfig(0), nullptr);
    world.Step();
    EXPECT_EQ(manager->TableState(), StageTableState::Loading);
    world.Step();
    ASSERT_EQ(manager->TableState(), StageTableState::Loaded);
    EXPECT_EQ(manager->TableError(), "");
    EXPECT_EQ(manager->StageCount(), 3);
    EXPECT_EQ(manager->GetStageConfig(0)->Id(), 100);
    EXPECT_EQ(manager->GetStageConfig(2)->Theme(), "T102");

    scenes.LoadScene("Game");
    world.Step();
    scenes.LoadScene("Boot"); // a second manager meets the persistent one and goes
    world.StepFrames(3);
    // Comparing pointers proves that the first manager survived both switches. Its table has to
    // come along too, since nothing here loads it a second time.
    EXPECT_EQ(GameDataManager::Instance(), manager);
    EXPECT_EQ(engine::FindObjectsOfType<GameDataManager>().size(), 1u);
    EXPECT_EQ(manager->StageCount(), 3);
}

struct FailedLoadCase {
    const char* name;
    std::optional<std::string> text; // none: no file at all
    const char* reason;              // a fragment of the reason given
};
// Test output names the case instead of dumping its bytes.
void PrintTo(const FailedLoadCase& c, std::ostream* os) { *os << c.name; }

class StageTableLoadFailure : public DataManagerWorld,
                              public ::testing::WithParamInterface<FailedLoadCase> {};

// The log capture has to exist before Boot(), because the error is written while the table loads.
// The reason is looked for twice: in TableError(), which the boot scene shows, and in the log.
TEST_P(StageTableLoadFailure, IsReportedOnceWithFileAndReasonAndLeavesNoStage) {
    const FailedLoadCase& c = GetParam();
    // Without text nothing is written, and that is how the MissingFile case gets its missing file.
    if (c.text) {
        WriteTable(*c.text);
    }
    engine::LogCapture log;
    engine::ScopedQuietLog quiet;
    GameDataManager* manager = Boot();

    EXPECT_EQ(manager->TableState(), StageTableState::Failed);
    EXPECT_NE(manager->TableError().find(c.reason), std::string::npos) << manager->TableError();
    // With exactly one error line, the two searches below have to match that same line, so file
    // and reason stand together. ASSERT stops here if the count is off, since the searches would
    // then prove less.
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "/Config/json/tbstage.json"), 1);
    EXPECT_EQ(log.CountContaining(LogLevel::Error, manager->TableError()), 1);
    EXPECT_EQ(manager->StageCount(), 0);
    EXPECT_EQ(manager->GetStageConfig(0), nullptr);
}

// The stage number in a reason is an index from 0. In RefusedByTheReader the first stage is good
// and the second has a string as its id, so the reason names stage 1. In RepeatedId it is likewise
// the second holder of the id that is blamed. An empty array is valid JSON but still counts as a
// failed load.
INSTANTIATE_TEST_SUITE_P(
    Cases, StageTableLoadFailure,
    ::testing::Values(FailedLoadCase{"MissingFile", std::nullopt, "no such file"},
                      FailedLoadCase{"NotJson", "[{\"id\": 1,", "bad JSON"},
                      FailedLoadCase{"RefusedByTheReader", "[" + StageJson(1) + ",{\"id\":\"2\"}]",
                                     "stage 1, key \"id\": wrong type"},
                      FailedLoadCase{"RepeatedId", "[" + StageJson(1) + "," + StageJson(1) + "]",
                                     "stage 1, key \"id\": duplicate id"},
                      FailedLoadCase{"NoStage", "[]", "no stage"}),
    [](const ::testing::TestParamInfo<FailedLoadCase>& info) { return std::string(info.param.name); });

// State and table are separate things. After a failed reload the state reads Failed while
// StageCount() still gives 5, so Failed does not mean that there are no stages. A good reload then
// swaps five stages for two, without adding to them.
TEST_F(StageTableLoad, AReloadReplacesTheTableOnlyWhenItSucceeds) {
    GameDataManager* manager = BootWithStages(5);
    WriteTable("not json");
    {
        engine::ScopedQuietLog quiet;
        // Init() sets Loading at once, with no frame in between, unlike the first load, which
        // waits for the manager's first frame.
        manager->Init();
        EXPECT_EQ(manager->TableState(), StageTableState::Loading);
        EXPECT_EQ(manager->StageCount(), 5) << "the old table serves while the new one is on its way";
        world.StepFrames(2);
    }
    EXPECT_EQ(manager->TableState(), StageTableState::Failed);
    EXPECT_EQ(manager->StageCount(), 5);
    // Ids count up from 100, so index 4 holding id 104 shows that the last of the five old stages
    // is intact.
    EXPECT_EQ(manager->GetStageConfig(4)->Id(), 104);

    WriteTable(TableJson(2));
    manager->Init();
    world.StepFrames(2);
    EXPECT_EQ(manager->TableState(), StageTableState::Loaded);
    // A success has to wipe the reason left by the failure before it, or the old text would stay
    // beside a good table.
    EXPECT_EQ(manager->TableError(), "");
    EXPECT_EQ(manager->StageCount(), 2);
}

// Switching the object off ends the load, and that has to count as a failure. Left at Loading, the
// state would keep anything that waits for the table waiting for ever.
TEST_F(StageTableLoad, AManagerSwitchedOffMidLoadReportsTheLoadAsFailed) {
    WriteTable(TableJson(2));
    scenes.LoadSceneNow("Boot");
    // One step, not two: the load has to be still on its way for the switch-off to interrupt it.
    world.Step();
    GameDataManager* manager = GameDataManager::Instance();
    ASSERT_EQ(manager->TableState(), StageTableState::Loading);
    engine::LogCapture log;
    engine::ScopedQuietLog quiet;
    manager->GetGameObject()->SetActive(false);
    world.StepFrames(2);
    EXPECT_EQ(manager->TableState(), StageTableState::Failed);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);

    // The object is made active before Init() is called, and the fresh load then ends as usual: an
    // interrupted load does not spoil the manager for later ones.
    manager->GetGameObject()->SetActive(true);
    manager->Init();
    world.StepFrames(2);
    EXPECT_EQ(manager->TableState(), StageTableState::Loaded);
}

// The counterpart of the test above: here the object stays active and just the component is
// disabled. The load then runs to its end, so code that stops a load must tell the two switches
// apart.
TEST_F(StageTableLoad, AManagerWhoseComponentAloneIsSwitchedOffMidLoadStillLoadsAndReportsNoFailure) {
    WriteTable(TableJson(2));
    scenes.LoadSceneNow("Boot");
    world.Step();
    GameDataManager* manager = GameDataManager::Instance();
    ASSERT_EQ(manager->TableState(), StageTableState::Loading);
    engine::LogCapture log;
    manager->SetEnabled(false);
    EXPECT_EQ(manager->TableState(), StageTableState::Loading);
    world.StepFrames(2);
    EXPECT_EQ(manager->TableState(), StageTableState::Loaded);
    EXPECT_EQ(manager->TableError(), "");
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(StageTableLoad, AManagerDestroyedMidLoadReportsTheLoadAsFailedOnce) {
    WriteTable(TableJson(2));
    scenes.LoadSceneNow("Boot");
    world.Step();
    ASSERT_EQ(GameDataManager::Instance()->TableState(), StageTableState::Loading);
    engine::LogCapture log;
    engine::ScopedQuietLog quiet;
    // The manager is gone after this line, so what follows reads the log and no longer the
    // manager's state.
    engine::DestroyImmediate(GameDataManager::Instance()->GetGameObject());
    world.StepFrames(2);
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "destroyed before the file arrived"), 1);
    // The line above finds the message once; this total shows that the destruction brings no
    // second error, even after two more frames.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(StageTableLoad, ARunThatEndsBeforeTheFileArrivesSaysSoWithoutAnError) {
    WriteTable(TableJson(2));
    scenes.LoadSceneNow("Boot");
    world.Step();
    ASSERT_EQ(GameDataManager::Instance()->TableState(), StageTableState::Loading);
    engine::LogCapture log;
    engine::ScopedQuietLog quiet;
    // Quit() has to come before the destruction. The same destruction during a running game is an
    // error, as the test above shows; once a quit is requested it is ordinary shutdown and is
    // logged as Info.
    world.GetRuntime().Quit(); // a run of one frame (--frames 1) ends here
    engine::DestroyImmediate(GameDataManager::Instance()->GetGameObject());
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(log.CountContaining(LogLevel::Info, "the run ended before the stage table"), 1);
}

TEST_F(StageTableLoad, AManagerMadeOnDemandHasNoLayoutAndLoadsAtItsOwnFirstFrame) {
    WriteTable(TableJson(2));
    // The setting for length 4 is there for a manager that the scene sets up. The one that
    // Instance() makes has no layouts, so asking for length 4 gives a setting with Length 0.
    layout = {{4, nullptr, 60.0f}};
    scenes.LoadSceneNow("Game");
    GameDataManager* manager = GameDataManager::Instance();
    EXPECT_EQ(manager->GetLayoutSettingByLength(4).Length, 0);
    EXPECT_EQ(manager->TableState(), StageTableState::NotStarted);
    // Two frames again: the first starts the load and the second delivers it, counted from when
    // this manager was made.
    world.StepFrames(2);
    EXPECT_EQ(manager->TableState(), StageTableState::Loaded);
    scenes.LoadScene("Boot");
    world.Step();
    EXPECT_EQ(GameDataManager::Instance(), manager) << "it made its own object survive";
}

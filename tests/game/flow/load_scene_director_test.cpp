// The boot scene: it enters the play scene only once the SDK is ready, half a second has passed and
// the stage table has arrived; a table that cannot be loaded keeps it here with the reason shown.
#include "game/flow/load_scene_director.h"

#include "engine/backend/headless/headless_world.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/services/publisher_sdk.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/data/data_manager_world.h"
#include "game/data/game_data_manager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using skyline::GameDataManager;
using skyline::LoadSceneDirector;

// Asks the data manager for the table again on every frame until `until`, so the file is always on
// its way: a load as slow as the test likes.
class ReloadTable : public engine::Component {
public:
    // Game time in seconds. At the default of 0 the comparison in Update() never holds, so the
    // component does nothing.
    double until = 0.0;

protected:
    // Each Init() puts the manager back to Loading before the earlier load can be taken as
    // finished. Once the time is reached the calls stop, and the last load runs through by itself.
    void Update() override {
        if (engine::Runtime::Current().Clock().time < until) {
            GameDataManager::Instance()->Init();
        }
    }
};

// The order of the members matters: they are built from top to bottom and destroyed in reverse.
// `folders` comes before `world`, so the scratch folders outlast whatever reads from them, and
// `scenes` refers into `world`, which therefore has to exist first.
struct BootTest : ::testing::Test {
    testing_support::ScratchDataFolders folders;
    engine::HeadlessWorld world;
    engine::SceneManager& scenes = world.GetRuntime().Scenes();
    LoadSceneDirector* director = nullptr;
    // Read while the boot scene is being built, so a test has to set it before
    // LoadSceneNow("Boot"). At 0 no SlowDisk object is made.
    double slowLoadUntil = 0.0;
    int gameBuilds = 0;
    int bootBuilds = 0;

    BootTest() {
        // The builder captures `this` and runs on each load of the scene. `director` then points
        // at the newest one, and it dangles once the scene has been left, so tests use it just
        // while the boot scene is active.
        scenes.RegisterScene("Boot", [this](engine::Scene& s) {
            ++bootBuilds;
            s.CreateGameObject("GameDataManager")->AddComponent<GameDataManager>();
            if (slowLoadUntil > 0.0) {
                s.CreateGameObject("SlowDisk")->AddComponent<ReloadTable>()->until = slowLoadUntil;
            }
            engine::GameObject* canvas = s.CreateGameObject("Canvas");
            director = canvas->AddComponent<LoadSceneDirector>();
            director->_titleText =
                s.CreateGameObject("Title", canvas->GetTransform())->AddComponent<engine::Text>();
            director->_loadingIndicator =
                s.CreateGameObject("Spinner", canvas->GetTransform())->GetTransform();
            // Reason and Quit hang under the panel, so switching the panel on or off shows or
            // hides both together.
            engine::GameObject* panel = s.CreateGameObject("Error", canvas->GetTransform());
            director->_errorPanel = panel;
            director->_errorText =
                s.CreateGameObject("Reason", panel->GetTransform())->AddComponent<engine::Text>();
            director->_quitBtn =
                s.CreateGameObject("Quit", panel->GetTransform())->AddComponent<engine::Button>();
        });
        scenes.RegisterScene("Game", [this](engine::Scene&) { ++gameBuilds; });
        scenes.RegisterScene("Lobby", [](engine::Scene&) {});
    }

    [[nodiscard]] double Now() { return world.GetRuntime().Clock().time; }
    [[nodiscard]] bool InGame() { return scenes.ActiveScene().Name() == "Game"; }

    // Steps frame by frame for up to `seconds`; the game time at which the play scene was entered.
    std::optional<double> StepUntilGame(double seconds) {
        // The end is fixed once, before the loop, and checked before each step, so the last step
        // may run past it by part of a frame. The scene is checked after each step, which makes
        // the time returned that of the first frame found in the play scene.
        const double end = Now() + seconds;
        while (Now() < end) {
            world.Step();
            if (InGame()) {
                return Now();
            }
        }
        return std::nullopt;
    }
};

// Readiness comes at a frame the test does not know beforehand, so it is measured first and the
// half second is then counted from there, not from the start of the scene.
TEST_F(BootTest, EntersTheGameHalfASecondAfterTheSdkIsReadyShowingTheNameMeanwhile) {
    engine::testing_support::WriteText(folders.TableFile(), testing_support::TableJson(3));
    engine::LogCapture log;
    scenes.LoadSceneNow("Boot");
    world.Step();
    EXPECT_EQ(log.CountContaining(engine::LogLevel::Info, "1 ready listener(s) waiting"), 1)
        << "the readiness listener was not in place before the SDK's initialisation";
    EXPECT_EQ(director->_titleText->GetText(), "Skyline");
    EXPECT_FALSE(director->_errorPanel->ActiveSelf());

    const glm::quat before = director->_loadingIndicator->LocalRotation();
    // Game time is never negative, so -1 can stand for "not ready yet".
    double readyAt = -1.0;
    while (readyAt < 0.0) {
        world.Step();
        if (engine::PublisherSdk::GetAPI().IsReady()) {
            readyAt = Now();
        }
    }
    // Stops 0.05 s short of the half second: early enough to catch a wait that is too short, late
    // enough for the indicator to have turned.
    world.StepSeconds(0.45);
    EXPECT_FALSE(InGame());
    EXPECT_NE(director->_loadingIndicator->LocalRotation(), before) << "the loading indicator stood still";

    const std::optional<double> enteredAt = StepUntilGame(1.0);
    ASSERT_TRUE(enteredAt);
    // The lower bound is the rule itself. The upper one leaves 0.1 s for whole frames and the
    // scene change, so a wait that started late would show.
    EXPECT_GE(*enteredAt - readyAt, 0.5);
    EXPECT_LT(*enteredAt - readyAt, 0.6);
    EXPECT_EQ(gameBuilds, 1);
    EXPECT_EQ(GameDataManager::Instance()->StageCount(), 3) << "the table did not survive the switch";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(BootTest, ADirectorToldAnotherSceneMovesOnToThatOne) {
    engine::testing_support::WriteText(folders.TableFile(), testing_support::TableJson(2));
    scenes.LoadSceneNow("Boot");
    // The director exists only after LoadSceneNow, so the scene name is set here, before the first
    // step lets it run.
    director->_nextScene = "Lobby";
    // The limit of 120 frames ends the loop when the switch never comes; the check below then
    // fails instead of the test hanging.
    for (int frame = 0; frame < 120 && scenes.ActiveScene().Name() != "Lobby"; ++frame) {
        world.Step();
    }
    EXPECT_EQ(scenes.ActiveScene().Name(), "Lobby");
    EXPECT_EQ(gameBuilds, 0);
}

TEST_F(BootTest, ADirectorToldItsOwnSceneStaysThere) {
    engine::testing_support::WriteText(folders.TableFile(), testing_support::TableJson(2));
    scenes.LoadSceneNow("Boot");
    director->_nextScene = "Boot";
    // Two seconds is well beyond the half-second wait, so a director that meant to reload its
    // scene would have done so by now.
    world.StepSeconds(2.0);
    EXPECT_EQ(scenes.ActiveScene().Name(), "Boot");
    EXPECT_EQ(bootBuilds, 1) << "loading itself again would boot for ever";
    EXPECT_EQ(gameBuilds, 0);
}

TEST_F(BootTest, ASlowTableLoadHoldsTheBootSceneUntilItEnds) {
    engine::testing_support::WriteText(folders.TableFile(), testing_support::TableJson(2));
    slowLoadUntil = 2.0;
    scenes.LoadSceneNow("Boot");
    // 1.9 s ends just before the reloading stops at 2.0 s, while the half-second wait is long
    // over. The table is then the one thing still holding the scene.
    EXPECT_FALSE(StepUntilGame(1.9)) << "entered the game while the table was still loading";
    EXPECT_EQ(GameDataManager::Instance()->TableState(), skyline::StageTableState::Loading);

    const std::optional<double> enteredAt = StepUntilGame(1.0);
    ASSERT_TRUE(enteredAt);
    // The waits run side by side. If the half second were counted again after the table arrived,
    // the switch would come at about 2.5 s and miss this bound.
    EXPECT_LT(*enteredAt, 2.1);
    EXPECT_EQ(GameDataManager::Instance()->StageCount(), 2);
}

TEST_F(BootTest, AFailedTableLoadShowsWhyOnceOffersAWayOutAndNeverEntersTheGame) {
    engine::testing_support::WriteText(folders.TableFile(), "[{\"id\": 1,");
    engine::ScopedQuietLog quiet;
    engine::LogCapture log;
    scenes.LoadSceneNow("Boot");
    // Five seconds is ten times the usual wait, enough to show that a failed load is not treated
    // as a finished one.
    EXPECT_FALSE(StepUntilGame(5.0));
    EXPECT_EQ(gameBuilds, 0);

    EXPECT_TRUE(director->_errorPanel->ActiveSelf());
    EXPECT_FALSE(director->_loadingIndicator->GetGameObject()->ActiveSelf());
    const std::string& shown = director->_errorText->GetText();
    EXPECT_NE(shown.find(GameDataManager::StageTableFile()), std::string::npos) << shown;
    EXPECT_NE(shown.find(GameDataManager::Instance()->TableError()), std::string::npos) << shown;
    EXPECT_NE(shown.find("bad JSON"), std::string::npos) << shown;
    // The director shows the reason but must not log it again: the one error is the data manager's
    // own.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_EQ(log.CountContaining(engine::LogLevel::Error, "/Config/json/tbstage.json"), 1);

    EXPECT_FALSE(world.GetRuntime().QuitRequested());
    // Quitting is a request that the runtime records. The scene is still there afterwards, so the
    // flag can be read before and after the click.
    director->_quitBtn->OnClick().Invoke();
    EXPECT_TRUE(world.GetRuntime().QuitRequested());
}

} // namespace

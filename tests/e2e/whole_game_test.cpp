// Whole plays of the shipped game through the real binary, headless, each on a profile of its own:
// the scripts under tests/e2e/scripts/ drive it and check the state as they go (a failed check
// makes the exit code 1); what spans a script or a restart is checked here.
#include "e2e/skyline_process.h"
#include "engine/services/scratch_folder.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using e2e::ProcessRun;
using nlohmann::json;

constexpr double Frame = 1.0 / 60.0;

struct WholeGame : ::testing::Test {
    engine::testing_support::ScratchFolder folder;
    int runs = 0;

    // One process on this test's profile; each run keeps its own log.
    ProcessRun Play(const std::string& script, const std::string& options = "") {
        const std::string log = "run" + std::to_string(++runs) + ".log";
        ProcessRun run = e2e::RunSkyline("--seed 11 --data-home '" + (folder / "home").string() + "' " +
                                             options + " --script '" + e2e::ScriptPath(script).string() + "'",
                                         folder / log);
        EXPECT_EQ(run.exitCode, 0) << script << ": " << run.Trouble();
        return run;
    }
};

// The time of the one sound of that name among a state's sounds; NaN when it is not there once.
double SoundTime(const json& state, const std::string& name) {
    double time = std::nan("");
    int count = 0;
    for (const json& sound : state["sounds"]) {
        if (sound["name"] == name) {
            time = sound["time"].get<double>();
            ++count;
        }
    }
    return count == 1 ? time : std::nan("");
}

// "a|b|c" split at each '|'.
std::vector<std::string> Entries(const std::string& stored) {
    std::vector<std::string> entries;
    std::size_t begin = 0;
    for (std::size_t bar; (bar = stored.find('|', begin)) != std::string::npos; begin = bar + 1) {
        entries.push_back(stored.substr(begin, bar - begin));
    }
    entries.push_back(stored.substr(begin));
    return entries;
}

TEST_F(WholeGame, AFirstPlayGoesFromBootThroughTheGuideAndASolvedStageToTheNext) {
    const ProcessRun run = Play("first_play.txt");
    const std::vector<json> states = run.States();
    ASSERT_EQ(states.size(), 2u) << run.Trouble();
    EXPECT_EQ(states[0]["stage"]["index"], 0);
    EXPECT_GT(states[0]["cars"], 0);
    EXPECT_GT(states[0]["trees"], 0);
    EXPECT_EQ(states[1]["stage"]["index"], 1);
    EXPECT_EQ(states[1]["cars"], 0) << "the next stage starts without the last one's city";
}

TEST_F(WholeGame, TheVictoryPlaysItsSoundsCityAndWindowOnTimeFromTheSolvingMove) {
    Play("first_play.txt");
    // The script checks the city and the window on the frames either side of their times.
    const ProcessRun run = Play("stage_1_victory.txt");
    const std::vector<json> states = run.States();
    ASSERT_EQ(states.size(), 2u) << run.Trouble();
    const double solved = states[0]["time"].get<double>();
    EXPECT_EQ(states[0]["cityBuilt"], false);
    EXPECT_NEAR(SoundTime(states[1], "Hit") - solved, 1.5, Frame + 1e-6) << states[1]["sounds"].dump();
    EXPECT_NEAR(SoundTime(states[1], "Ribbon") - solved, 4.39, Frame + 1e-6) << states[1]["sounds"].dump();
}

TEST_F(WholeGame, TheStoredCityAndTheUnlockSurviveARestart) {
    const ProcessRun first = Play("first_play.txt");
    const ProcessRun again = Play("after_restart.txt");
    const std::vector<json> before = first.States();
    const std::vector<json> after = again.States();
    ASSERT_FALSE(before.empty());
    ASSERT_FALSE(after.empty());
    const json& victory = before.front(); // the state with the city standing
    const std::string stored = victory["prefs"]["cities"]["0"].get<std::string>();
    EXPECT_EQ(after.back()["prefs"]["cities"], json({{"0", stored}}));

    // Row by row, each cell's building is of the height solved there.
    const std::vector<std::string> entries = Entries(stored);
    ASSERT_EQ(entries.size(), 9u) << stored;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const int height = victory["board"][i / 3][i % 3];
        EXPECT_EQ(entries[i].rfind("Prefabs/Building/Classic/" + std::to_string(height) + "/", 0), 0u)
            << "cell " << i << ": " << entries[i];
    }
}

TEST_F(WholeGame, TheLobbyShowsTheSolvedCitiesAndTheLockAndPlaysAPreview) {
    Play("first_play.txt");
    Play("stage_1_victory.txt");
    const ProcessRun lobby = Play("lobby.txt", "--scene Lobby");
    const std::vector<json> states = lobby.States();
    ASSERT_EQ(states.size(), 1u) << lobby.Trouble();
    EXPECT_FALSE(states[0].contains("board")) << "the lobby has no board";
}

TEST_F(WholeGame, TheSettingsTogglesStayStoredAcrossARestart) {
    Play("settings.txt");
    Play("settings_after_restart.txt");
}

TEST_F(WholeGame, PencilNotesFollowTheBlocksAndOutliveALobbyTripAndARestart) {
    Play("notes.txt", "--stage 4");
    Play("notes_after_restart.txt", "--stage 4");
}

TEST_F(WholeGame, AFullBoardThatBreaksTheSignsNeverWins) { Play("wrong_board.txt", "--stage 0"); }

} // namespace

TEST_F(WholeGame, AStageSolvedFromTheKeyboardKeepsItsBestRunAcrossARestart) {
    Play("first_play.txt");
    const ProcessRun solved = Play("keyboard_stage.txt");
    const ProcessRun again = Play("best_after_restart.txt");
    ASSERT_FALSE(solved.States().empty());
    ASSERT_FALSE(again.States().empty());
    const json best = solved.States().back()["best"]["1"];
    EXPECT_GT(best["seconds"].get<double>(), 0.0);
    EXPECT_EQ(again.States().back()["best"]["1"], best);
}

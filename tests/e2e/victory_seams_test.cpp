// The seams of a solve, through the real binary: from the solving move until the city stands no
// move, button or scene change spoils or drops it, a quit then (the quit window, a SIGTERM) stores
// it for the next start, and around it the keyboard, notes and the lobby take only what a player
// meant.
#include "e2e/skyline_child.h"
#include "e2e/skyline_process.h"
#include "engine/services/scratch_folder.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

namespace {

using e2e::ProcessRun;
using Json = nlohmann::json;

// The shipped table's first stage, 3 x 3, and its only solution.
const std::vector<std::vector<int>> FirstStage = {{2, 3, 1}, {3, 1, 2}, {1, 2, 3}};

// Builds a script in memory, one command per entry, so that a test can refer to a command by the
// number Add gave it.
struct Script {
    std::vector<std::string> lines;
    // Returns the line's number counted from 1, the same number the results carry as "line". This
    // holds only while each call adds exactly one line without a newline in it.
    int Add(const std::string& line) {
        lines.push_back(line);
        return static_cast<int>(lines.size());
    }
    // A first play's help window closed, then the first stage filled from the top view; the last
    // line added is the solving move.
    int SolveFirstStage() {
        Add(R"({"do":"wait","seconds":0.7})");
        Add(R"({"do":"close_window","name":"HelpWindow"})");
        Add(R"({"do":"click","field":"PointDragRotateObject._topViewBtn"})");
        int last = 0;
        for (int row = 0; row < 3; ++row) {
            for (int col = 0; col < 3; ++col) {
                Add(R"({"do":"palette","height":)" + std::to_string(FirstStage[row][col]) + "}");
                last = Add(R"({"do":"tap_cell","row":)" + std::to_string(row) + R"(,"col":)" +
                           std::to_string(col) + "}");
            }
        }
        return last;
    }
    [[nodiscard]] std::string Text() const {
        std::string text;
        for (const std::string& line : lines) {
            text += line + "\n";
        }
        return text;
    }
};

// Gives each test a scratch folder with one profile in it. The runs of a test share that profile,
// which is how a later process can show what an earlier one stored.
struct VictorySeams : ::testing::Test {
    engine::testing_support::ScratchFolder folder;
    int runs = 0;

    std::filesystem::path Home() const { return folder / "home"; }

    // The counter gives each run its own script and log, run1.txt with run1.log and so on, so a
    // second run leaves the first one's log readable. The exit code is left to the caller, because
    // some tests expect refused lines.
    ProcessRun Run(const Script& script, const std::string& options = "") {
        const std::string name = "run" + std::to_string(++runs);
        engine::testing_support::WriteText(folder / (name + ".txt"), script.Text());
        return e2e::RunSkyline("--seed 5 --data-home '" + Home().string() + "' " + options + " --script '" +
                                   (folder / (name + ".txt")).string() + "'",
                               folder / (name + ".log"));
    }

    // What the next start reads of the first stage's solve, through a run of its own.
    Json StoredProgress() {
        Script start;
        start.Add(R"({"do":"wait","seconds":0.7})");
        start.Add(R"({"do":"state"})");
        const ProcessRun run = Run(start);
        EXPECT_EQ(run.exitCode, 0) << run.Trouble();
        const std::vector<Json> states = run.States();
        // Without a state the result is a null value, which the object check in
        // ExpectFirstStageKept turns into a failure instead of an index past the end.
        return states.empty() ? Json() : states.front();
    }
};

// The lines whose results were not ok, and those refused because their widget is greyed out.
std::vector<int> Refused(const ProcessRun& run) {
    std::vector<int> refused;
    for (const Json& result : run.Results()) {
        // A result without an "ok" field counts as refused too. Comparing this list with the exact
        // line numbers therefore also asserts that no other line of the script failed.
        if (result.value("ok", false) != true) {
            refused.push_back(result.value("line", 0));
        }
    }
    return refused;
}
std::vector<int> GreyedOut(const ProcessRun& run) {
    std::vector<int> greyed;
    for (const Json& result : run.Results()) {
        // Told apart by the error text, so a line refused for another reason shows up in Refused
        // but not here. Tests compare both lists to pin down the reason as well as the refusal.
        if (result.value("error", "").find("is not interactable") != std::string::npos) {
            greyed.push_back(result.value("line", 0));
        }
    }
    return greyed;
}

// The solve of the first stage as the next start finds it: the city, one building of the solved
// height per cell, the unlock and a best run.
void ExpectFirstStageKept(const Json& state) {
    // An ASSERT in here leaves only this helper; the calling test goes on after it.
    ASSERT_TRUE(state.is_object());
    const Json& cities = state["prefs"]["cities"];
    ASSERT_TRUE(cities.contains("0")) << state["prefs"].dump();
    std::vector<std::string> entries;
    std::string stored = cities["0"].get<std::string>();
    // Cuts one entry off the front per round, together with its bar. What remains after the last
    // bar is the final entry, pushed below the loop, so nine entries come from eight bars.
    for (std::size_t bar; (bar = stored.find('|')) != std::string::npos; stored.erase(0, bar + 1)) {
        entries.push_back(stored.substr(0, bar));
    }
    entries.push_back(stored);
    ASSERT_EQ(entries.size(), 9u) << cities["0"];
    for (std::size_t i = 0; i < 9; ++i) {
        // Entries run row by row: entry 5 is row 5 / 3 = 1, column 5 % 3 = 2, where the solution
        // has 2, so it must start with "Prefabs/Building/Classic/2/". The closing slash keeps a
        // height of 1 from matching a folder such as 12.
        const std::string folder =
            "Prefabs/Building/Classic/" + std::to_string(FirstStage[i / 3][i % 3]) + "/";
        EXPECT_EQ(entries[i].rfind(folder, 0), 0u) << "cell " << i << ": " << entries[i];
    }
    // Stages are counted from 0, so solving stage 0 unlocks stage 1.
    EXPECT_EQ(state["prefs"]["UnLockedStage"], 1);
    EXPECT_TRUE(state["best"].contains("0")) << state["best"].dump();
}

} // namespace

TEST_F(VictorySeams, UndoAndRedoWhileTheSettleViewWaitsChangeNothing) {
    Script script;
    script.SolveFirstStage();
    script.Add(R"({"do":"expect","path":"undo","equals":9})"); // the solving move is in the history
    // At a sixtieth of a second a frame this is 0.8 seconds after the solving move, well before
    // the city.
    script.Add(R"({"do":"frames","count":48})");
    script.Add(R"({"do":"key","key":"Z","ctrl":true})");
    script.Add(R"({"do":"key","key":"Z","ctrl":true,"shift":true})");
    script.Add(R"({"do":"key","key":"Y","ctrl":true})");
    // The shortcuts above are accepted as input and must simply have no effect, while the two
    // buttons must report a refusal. That is why only the clicks have their line numbers kept.
    const int undo = script.Add(R"({"do":"click","field":"GameDirector._undoBtn"})");
    const int redo = script.Add(R"({"do":"click","field":"GameDirector._redoBtn"})");
    script.Add(R"({"do":"expect","path":"board","equals":[[2,3,1],[3,1,2],[1,2,3]]})");
    script.Add(R"({"do":"wait","seconds":4})");
    script.Add(R"({"do":"expect","path":"windows","equals":["WinSettleWindow"]})");
    script.Add(R"({"do":"expect","path":"errors","equals":0})");
    const ProcessRun run = Run(script);
    EXPECT_EQ(Refused(run), (std::vector<int>{undo, redo})) << run.Trouble();
    EXPECT_EQ(GreyedOut(run), (std::vector<int>{undo, redo}));
    ExpectFirstStageKept(StoredProgress());
}

TEST_F(VictorySeams, ClearPaletteAndKeysAsTheCityRisesChangeNothing) {
    Script script;
    script.SolveFirstStage();
    // At a sixtieth of a second a frame, 120 frames are 2 seconds, short of the three and a half
    // the city takes. The 3 seconds waited further down then carry the run past it.
    script.Add(R"({"do":"frames","count":120})");
    const int clear = script.Add(R"({"do":"click","field":"GameDirector._clearBtn"})");
    // The tap is not among the refused lines below: it runs, and the board check shows that it
    // changed nothing.
    script.Add(R"({"do":"tap_cell","row":1,"col":1})");
    const int zero = script.Add(R"({"do":"palette","height":0})");
    script.Add(R"({"do":"key","key":"Right"})");
    script.Add(R"({"do":"key","key":"0"})");
    script.Add(R"({"do":"key","key":"Return"})");
    script.Add(R"({"do":"key","key":"Backspace"})");
    script.Add(R"({"do":"expect","path":"board","equals":[[2,3,1],[3,1,2],[1,2,3]]})");
    // The arrow key would otherwise bring up the cursor, and the keys after it would act on the
    // cell beneath.
    script.Add(R"({"do":"expect","path":"cursor","equals":null})");
    script.Add(R"({"do":"wait","seconds":3})");
    script.Add(R"({"do":"expect","path":"cityBuilt","equals":true})");
    const ProcessRun run = Run(script);
    EXPECT_EQ(Refused(run), (std::vector<int>{clear, zero})) << run.Trouble();
    EXPECT_EQ(GreyedOut(run), (std::vector<int>{clear, zero}));
    ExpectFirstStageKept(StoredProgress());
}

TEST_F(VictorySeams, TheLobbyAndSettingsButtonsWaitForTheCity) {
    Script script;
    script.SolveFirstStage();
    script.Add(R"({"do":"frames","count":120})");
    const int lobby = script.Add(R"({"do":"click","field":"BaseUI._lobbyBtn"})");
    const int settings = script.Add(R"({"do":"click","field":"BaseUI._settingBtn"})");
    script.Add(R"({"do":"wait","seconds":3})");
    // Checked once the city's time has passed, so that a click taken early and acted on late would
    // show as another scene or window.
    script.Add(R"({"do":"expect","path":"scene","equals":"Game"})");
    script.Add(R"({"do":"expect","path":"windows","equals":["WinSettleWindow"]})");
    const ProcessRun run = Run(script);
    EXPECT_EQ(Refused(run), (std::vector<int>{lobby, settings})) << run.Trouble();
    EXPECT_EQ(GreyedOut(run), (std::vector<int>{lobby, settings}));
    ExpectFirstStageKept(StoredProgress());
}

TEST_F(VictorySeams, QuittingThroughTheQuitWindowBeforeTheCityStandsKeepsTheSolve) {
    Script script;
    script.SolveFirstStage();
    script.Add(R"({"do":"frames","count":120})");
    script.Add(R"({"do":"key","key":"Escape"})");
    script.Add(R"({"do":"expect","path":"windows","equals":["QuitWindow"]})");
    // Proves that the quit comes before the city, without which the test would say nothing about
    // an unfinished victory.
    script.Add(R"({"do":"expect","path":"cityBuilt","equals":false})");
    script.Add(R"({"do":"click","field":"QuitWindow._quitBtn"})");
    // Gives the script a line still to run after the quit. Its result carries the "the game quit"
    // error, and that unfinished line is why the exit code below is 1.
    script.Add(R"({"do":"frames","count":1})");
    const ProcessRun run = Run(script);
    EXPECT_EQ(run.exitCode, 1) << "the last line finds the game gone";
    ASSERT_FALSE(run.Results().empty());
    EXPECT_NE(run.Results().back().value("error", "").find("the game quit"), std::string::npos)
        << run.Trouble();
    ExpectFirstStageKept(StoredProgress());
}

TEST_F(VictorySeams, ASigtermBeforeTheCityStandsKeepsTheSolve) {
    Script script;
    const int solved = script.SolveFirstStage();
    script.Add(R"({"do":"wait","seconds":3})");
    // Written by hand instead of through Run, which returns only when the process is over; here
    // the signal has to arrive in the middle.
    engine::testing_support::WriteText(folder / "sigterm.txt", script.Text());
    {
        // At a step of a thousandth of a second the three and a half seconds to the city take
        // thousands of frames: the signal lands well before it.
        e2e::SkylineProcess process(
            {Home(), folder / "sigterm.txt", {}, folder / "sigterm.log", {"--step", "0.001"}});
        // When this fails the test returns at once, and the destructor of process kills and reaps
        // the child.
        ASSERT_TRUE(process.WaitForScriptLine(solved));
        process.Kill(SIGTERM);
        // A child killed outright by the signal would give -15, so 1 shows that it exited by
        // itself. Waiting here also keeps the next start from sharing the profile with a process
        // still running.
        EXPECT_EQ(process.Wait(), 1) << "the game quits as asked, with the wait cut short";
    }
    // The quit stored the solve: the publisher hears of it after the signal, not from the city.
    const std::string log = engine::testing_support::ReadText(folder / "sigterm.log");
    const auto signal = log.find("HEADLESS: signal 15");
    ASSERT_NE(signal, std::string::npos) << log;
    EXPECT_GT(log.find("SDK: level completed 0"), signal) << log;
    ExpectFirstStageKept(StoredProgress());
}

TEST_F(VictorySeams, BackspaceEmptiesABlockInNotesMode) {
    Script script;
    script.Add(R"({"do":"wait","seconds":0.7})");
    script.Add(R"({"do":"close_window","name":"HelpWindow"})");
    script.Add(R"({"do":"palette","height":2})");
    script.Add(R"({"do":"tap_cell","row":0,"col":0})");
    script.Add(R"({"do":"key","key":"N"})");
    script.Add(R"({"do":"key","key":"Right"})"); // shows the cursor, on [0, 0]
    script.Add(R"({"do":"key","key":"Backspace"})");
    script.Add(R"({"do":"expect","path":"board.0.0","equals":0})");
    script.Add(R"({"do":"expect","path":"slotLock","equals":false})");
    script.Add(R"({"do":"key","key":"N"})");
    script.Add(R"({"do":"palette","height":3})");
    // Back out of notes mode, picking a height must not by itself fill the cell that was just
    // emptied.
    script.Add(R"({"do":"expect","path":"board.0.0","equals":0})");
    const ProcessRun run = Run(script);
    EXPECT_EQ(run.exitCode, 0) << run.Trouble();
}

TEST_F(VictorySeams, ASwipeUnderTheQuitWindowLeavesTheLobbyAsItIs) {
    Script solve;
    solve.SolveFirstStage();
    solve.Add(R"({"do":"wait","seconds":5})");
    solve.Add(R"({"do":"close_window","name":"WinSettleWindow"})");
    // The lobby run depends on the progress stored here, so a failed solve ends the test.
    ASSERT_EQ(Run(solve).exitCode, 0);

    Script lobby;
    lobby.Add(R"({"do":"wait","seconds":0.7})");
    lobby.Add(R"({"do":"expect","path":"lobby.focus","equals":1})");
    lobby.Add(R"({"do":"key","key":"Escape"})");
    lobby.Add(R"({"do":"expect","path":"windows","equals":["QuitWindow"]})");
    // The same drag is made twice. Under the quit window the focus must stay at 1; with the window
    // closed it moves to 0, which shows that the first drag was long enough to count.
    lobby.Add(R"({"do":"drag","dx":400,"dy":0,"frames":12})");
    lobby.Add(R"({"do":"expect","path":"lobby.focus","equals":1})");
    lobby.Add(R"({"do":"key","key":"Escape"})");
    lobby.Add(R"({"do":"expect","path":"windows","equals":[]})");
    lobby.Add(R"({"do":"drag","dx":400,"dy":0,"frames":12})");
    lobby.Add(R"({"do":"expect","path":"lobby.focus","equals":0})");
    const ProcessRun run = Run(lobby, "--scene Lobby");
    EXPECT_EQ(run.exitCode, 0) << run.Trouble();
}

TEST_F(VictorySeams, AWholeFirstPlayByKeyboardAloneFinishesTheGuide) {
    // Uses a script from the project's folder, so it bypasses Run but names the same home, where
    // StoredProgress then looks.
    const ProcessRun run = e2e::RunSkyline("--seed 5 --data-home '" + Home().string() + "' --script '" +
                                               e2e::ScriptPath("first_play_by_keys.txt").string() + "'",
                                           folder / "keys.log");
    EXPECT_EQ(run.exitCode, 0) << run.Trouble();
    ExpectFirstStageKept(StoredProgress());
}

// The real binary, run headless on scripts: what other tools see of the automation driver.
#include "e2e/skyline_process.h"
#include "engine/services/scratch_folder.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using e2e::ProcessRun;

// Runs the game binary on short command scripts and checks the contract another tool relies on:
// the exit code, one JSON result per command on stdout, and the text of refusals. Each test writes
// its script into its own scratch folder, starts the process with that folder's home, waits for it
// to end and then reads the results by index. A result's index counts commands, while its "line"
// counts lines of the script text. The size assertions come before the indexing, so a run that
// stops early fails there instead of reading past the end.
struct ScriptRun : ::testing::Test {
    engine::testing_support::ScratchFolder folder;

    // The options are pasted in as plain text, so a caller writes flag and value together, as in
    // "--stage 4". A second call in the same test replaces script.txt but passes the same home
    // again.
    ProcessRun RunScript(const std::string& script, const std::string& options = "") {
        engine::testing_support::WriteText(folder / "script.txt", script);
        return e2e::RunSkyline("--data-home " + (folder / "home").string() + " " + options + " --script " +
                                   (folder / "script.txt").string(),
                               folder / "log.txt");
    }
};

TEST_F(ScriptRun, WaitsAndStatePrintOneJsonObjectPerCommand) {
    const ProcessRun run = RunScript("# a scene-free run\n"
                                     "{\"do\":\"wait\",\"seconds\":0.5}\n"
                                     "{\"do\":\"state\"}\n"
                                     "{\"do\":\"expect\",\"path\":\"frame\",\"equals\":30}\n");
    EXPECT_EQ(run.exitCode, 0) << run.Trouble();
    const std::vector<nlohmann::json> results = run.Results();
    // Four script lines give three results, because the comment line yields none.
    ASSERT_EQ(results.size(), 3u);
    for (const nlohmann::json& result : results) {
        EXPECT_EQ(result["ok"], true) << result.dump();
    }
    EXPECT_EQ(results[0]["line"], 2);
    EXPECT_EQ(results[0]["do"], "wait");
    // Waiting 0.5 s ends on frame 30, so scripted time advances 1/60 s per frame.
    EXPECT_EQ(results[1]["state"]["frame"], 30);
    EXPECT_NEAR(results[1]["state"]["time"].get<double>(), 0.5, 1e-5);
    EXPECT_EQ(results[1]["state"]["errors"], 0);
    EXPECT_TRUE(results[1]["state"]["prefs"].is_object());
}

TEST_F(ScriptRun, ExitCodesTellARefusedCommandFromAnUnusableScript) {
    // The screenshot is refused in a headless run, yet the frames command after it still prints
    // its own line: a refusal turns the exit code to 1 without stopping the script.
    const ProcessRun refused =
        RunScript("{\"do\":\"screenshot\",\"path\":\"x.png\"}\n{\"do\":\"frames\",\"count\":1}\n");
    EXPECT_EQ(refused.exitCode, 1);
    ASSERT_EQ(refused.lines.size(), 2u);
    EXPECT_NE(refused.lines[0].find("needs the window"), std::string::npos) << refused.lines[0];

    const ProcessRun unusable = RunScript("{\"do\":\"state\"}\nstate\n");
    EXPECT_EQ(unusable.exitCode, 2);
    ASSERT_EQ(unusable.lines.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(unusable.lines[0])["line"], 2);

    EXPECT_EQ(e2e::RunSkyline("--script " + (folder / "missing.txt").string(), folder / "log.txt").exitCode,
              2);
}

TEST_F(ScriptRun, ARunShorterThanTheTableLoadEndsWithoutAnErrorAndBootCanBeKept) {
    // Starts the binary directly because RunScript would add a script; here the frame limit alone
    // ends the run.
    const ProcessRun brief =
        e2e::RunSkyline("--data-home " + (folder / "home").string() + " --frames 1", folder / "brief.txt");
    EXPECT_EQ(brief.exitCode, 0);
    const std::string log = engine::testing_support::ReadText(folder / "brief.txt");
    EXPECT_EQ(log.find("ERROR"), std::string::npos) << log;
    EXPECT_NE(log.find("the run ended before the stage table"), std::string::npos) << log;

    const ProcessRun boot = RunScript("{\"do\":\"wait\",\"seconds\":1.5}\n"
                                      "{\"do\":\"expect\",\"path\":\"scene\",\"equals\":\"Boot\"}\n"
                                      "{\"do\":\"expect\",\"path\":\"errors\",\"equals\":0}\n",
                                      "--scene Boot");
    EXPECT_EQ(boot.exitCode, 0) << boot.Trouble();
}

TEST_F(ScriptRun, TheBootErrorScreensQuitButtonEndsTheRun) {
    // The array is cut off in the middle, so the table cannot be parsed and boot stops at its
    // error screen.
    engine::testing_support::WriteText(folder / "data" / "Config" / "json" / "tbstage.json", "[{\"id\": 1,");
    const ProcessRun run = RunScript("{\"do\":\"wait\",\"seconds\":0.7}\n"
                                     "{\"do\":\"expect\",\"path\":\"errors\",\"equals\":1}\n"
                                     "{\"do\":\"click\",\"field\":\"LoadSceneDirector._quitBtn\"}\n"
                                     "{\"do\":\"wait\",\"seconds\":1}\n"
                                     "{\"do\":\"state\"}\n",
                                     "--data-dir " + (folder / "data").string());
    EXPECT_EQ(run.exitCode, 1);
    const std::vector<nlohmann::json> results = run.Results();
    ASSERT_EQ(results.size(), 5u) << run.Trouble();
    EXPECT_EQ(results[0]["ok"], true);
    EXPECT_EQ(results[1]["ok"], true) << "the broken table is logged once: " << results[1].dump();
    EXPECT_EQ(results[2]["ok"], true) << results[2].dump();
    // The click ends the game, but the two commands left are still answered, each as not run,
    // which keeps five results for five commands and makes the exit code 1.
    EXPECT_EQ(results[3]["ok"], false);
    EXPECT_EQ(results[3]["error"], "not run: the game quit (its window was closed, or it asked to quit)");
    EXPECT_EQ(results[4]["ok"], false);
}

TEST_F(ScriptRun, ANoteThatCannotBeWrittenSaysWhy) {
    const ProcessRun run = RunScript("{\"do\":\"wait\",\"seconds\":0.7}\n"
                                     "{\"do\":\"note\",\"row\":1,\"col\":1,\"height\":2}\n"
                                     "{\"do\":\"close_window\",\"name\":\"HelpWindow\"}\n"
                                     "{\"do\":\"note\",\"row\":4,\"col\":0,\"height\":2}\n"
                                     "{\"do\":\"note\",\"row\":0,\"col\":0,\"height\":5}\n"
                                     "{\"do\":\"tap_cell\",\"row\":0,\"col\":0}\n"
                                     "{\"do\":\"palette\",\"height\":3}\n"
                                     "{\"do\":\"note\",\"row\":0,\"col\":0,\"height\":1}\n"
                                     "{\"do\":\"note\",\"row\":0,\"col\":1,\"height\":1}\n"
                                     "{\"do\":\"state\"}\n",
                                     "--stage 4");
    const std::vector<nlohmann::json> results = run.Results();
    ASSERT_EQ(results.size(), 10u) << run.Trouble();
    // A result without "error" gives an empty string, so an unexpectedly accepted note fails the
    // comparison instead of throwing.
    const auto error = [&](std::size_t i) { return results[i].value("error", std::string()); };
    EXPECT_NE(error(1).find("NotesMode._notesToggle ('NotesToggle') is covered by"), std::string::npos)
        << error(1);
    // Rows count from 0, so row 4 is the first one past a 4 x 4 board.
    EXPECT_EQ(error(3), "cell [4, 0] is outside the 4 x 4 board (rows and columns 0 to 3)");
    EXPECT_EQ(error(4), "height 5 is not on the palette (it offers 0 to 4)");
    EXPECT_EQ(error(7), "cell [0, 0] holds a block of height 3; notes go on empty cells");
    EXPECT_EQ(results[8]["ok"], true);
    // A refused note leaves the mode as it found it: the palette still placed the 3.
    const nlohmann::json& state = results[9]["state"];
    EXPECT_EQ(state["board"][0][0], 3);
    // Notes are a list of heights per cell; [0, 0] was refused twice, for height 5 and for its
    // block, and stays empty.
    EXPECT_EQ(state["notes"][0][1], nlohmann::json({1}));
    EXPECT_EQ(state["notes"][0][0], nlohmann::json::array());
}

} // namespace

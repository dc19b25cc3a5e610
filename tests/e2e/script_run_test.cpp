// The real binary, run headless on scripts: what other tools see of the automation driver.
#include "engine/services/scratch_folder.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct ProcessRun {
    int exitCode = -1;
    std::vector<std::string> lines; // stdout
};

ProcessRun RunSkyline(const std::string& arguments) {
    const std::string command = std::string(SKYLINE_BINARY) + " --headless " + arguments + " 2>/dev/null";
    ProcessRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) {
        ADD_FAILURE() << "cannot start " << command;
        return run;
    }
    std::string text;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        text.append(buffer, n);
    }
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    for (std::size_t begin = 0, end; (end = text.find('\n', begin)) != std::string::npos; begin = end + 1) {
        run.lines.push_back(text.substr(begin, end - begin));
    }
    return run;
}

struct ScriptRun : ::testing::Test {
    engine::testing_support::ScratchFolder folder;

    ProcessRun RunScript(const std::string& script) {
        engine::testing_support::WriteText(folder / "script.txt", script);
        return RunSkyline("--data-home " + (folder / "home").string() + " --script " +
                          (folder / "script.txt").string());
    }
};

TEST_F(ScriptRun, WaitsAndStatePrintOneJsonObjectPerCommand) {
    const ProcessRun run = RunScript("# a scene-free run\n"
                                     "{\"do\":\"wait\",\"seconds\":0.5}\n"
                                     "{\"do\":\"state\"}\n"
                                     "{\"do\":\"expect\",\"path\":\"frame\",\"equals\":30}\n");
    EXPECT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.lines.size(), 3u);
    std::vector<nlohmann::json> results;
    for (const std::string& line : run.lines) {
        nlohmann::json parsed = nlohmann::json::parse(line, nullptr, false);
        ASSERT_TRUE(parsed.is_object()) << line;
        EXPECT_EQ(parsed["ok"], true) << line;
        results.push_back(parsed);
    }
    EXPECT_EQ(results[0]["line"], 2);
    EXPECT_EQ(results[0]["do"], "wait");
    EXPECT_EQ(results[1]["state"]["frame"], 30);
    EXPECT_NEAR(results[1]["state"]["time"].get<double>(), 0.5, 1e-5);
    EXPECT_EQ(results[1]["state"]["errors"], 0);
    EXPECT_TRUE(results[1]["state"]["prefs"].is_object());
}

TEST_F(ScriptRun, ExitCodesTellARefusedCommandFromAnUnusableScript) {
    const ProcessRun refused =
        RunScript("{\"do\":\"screenshot\",\"path\":\"x.png\"}\n{\"do\":\"frames\",\"count\":1}\n");
    EXPECT_EQ(refused.exitCode, 1);
    ASSERT_EQ(refused.lines.size(), 2u);
    EXPECT_NE(refused.lines[0].find("needs the window"), std::string::npos) << refused.lines[0];

    const ProcessRun unusable = RunScript("{\"do\":\"state\"}\nstate\n");
    EXPECT_EQ(unusable.exitCode, 2);
    ASSERT_EQ(unusable.lines.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(unusable.lines[0])["line"], 2);

    EXPECT_EQ(RunSkyline("--script " + (folder / "missing.txt").string()).exitCode, 2);
}

// Pencil notes through the player's input: the mode switch, a tap and the palette. A second run on
// the same data home is a restart of the game.
TEST_F(ScriptRun, NotesGoOnEmptyCellsThroughTheNotesModeAndOutliveARestart) {
    const std::string wait = "{\"do\":\"wait\",\"seconds\":1}\n";
    const std::string closeHelp = "{\"do\":\"close_window\",\"name\":\"HelpWindow\"}\n";
    engine::testing_support::WriteText(
        folder / "first.txt", wait +
                                  // The first play's help window lies over the board and the switch.
                                  "{\"do\":\"note\",\"row\":1,\"col\":1,\"height\":2}\n" + closeHelp +
                                  "{\"do\":\"note\",\"row\":1,\"col\":1,\"height\":2}\n"
                                  "{\"do\":\"note\",\"row\":1,\"col\":1,\"height\":4}\n"
                                  "{\"do\":\"note\",\"row\":2,\"col\":0,\"height\":3}\n"
                                  "{\"do\":\"note\",\"row\":1,\"col\":1,\"height\":2}\n"
                                  // The mode went back off: the palette places again.
                                  "{\"do\":\"tap_cell\",\"row\":0,\"col\":0}\n"
                                  "{\"do\":\"palette\",\"height\":3}\n"
                                  "{\"do\":\"note\",\"row\":0,\"col\":0,\"height\":1}\n"
                                  "{\"do\":\"state\"}\n");
    const std::string options = "--stage 4 --data-home " + (folder / "home").string() + " --script ";
    const ProcessRun first = RunSkyline(options + (folder / "first.txt").string());
    ASSERT_EQ(first.lines.size(), 11u);
    EXPECT_NE(first.lines[1].find("did not turn notes mode on"), std::string::npos) << first.lines[1];
    const nlohmann::json refused = nlohmann::json::parse(first.lines[9]);
    EXPECT_EQ(refused["ok"], false);
    EXPECT_EQ(refused["error"], "cell [0, 0] holds a block of height 3; notes go on empty cells");
    const nlohmann::json state = nlohmann::json::parse(first.lines[10])["state"];
    EXPECT_EQ(state["board"][0][0], 3);
    EXPECT_EQ(state["notes"][1][1], nlohmann::json({4}));
    EXPECT_EQ(state["notes"][2][0], nlohmann::json::array()) << "placing 3 at [0, 0] cleared its column";
    EXPECT_EQ(state["notes"][0][0], nlohmann::json::array());

    engine::testing_support::WriteText(folder / "again.txt",
                                       wait + "{\"do\":\"expect\",\"path\":\"notes.1.1\",\"equals\":[4]}\n");
    const ProcessRun again = RunSkyline(options + (folder / "again.txt").string());
    ASSERT_EQ(again.lines.size(), 2u);
    EXPECT_EQ(nlohmann::json::parse(again.lines[1])["ok"], true) << again.lines[1];
}

} // namespace

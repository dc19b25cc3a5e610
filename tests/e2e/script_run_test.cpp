// The real binary, run headless on scripts: what other tools see of the automation driver.
#include "process_run.h"

#include "engine/services/scratch_folder.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using e2e_testing::ProcessRun;

ProcessRun RunSkyline(const std::string& arguments) {
    return e2e_testing::RunCommand(std::string(SKYLINE_BINARY) + " --headless " + arguments + " 2>/dev/null");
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

} // namespace

#include "tools/stages/commands.h"

#include "game/data/cfg/table_parser.h"
#include "tools/stages/puzzle.h"
#include "tools/stages/table_check.h"

#include "stage_fixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace stages {
namespace {

using nlohmann::json;
using testing::StageRecord;

struct ToolRun {
    int status = 0;
    std::string out;
    std::string err;
};

ToolRun RunTool(std::vector<std::string> args) {
    std::ostringstream out;
    std::ostringstream err;
    ToolRun run;
    run.status = RunStageTool(args, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

class StageToolCommands : public ::testing::Test {
protected:
    void SetUp() override {
        _dir = std::filesystem::temp_directory_path() /
               ("skyline-stages-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(_dir);
    }
    void TearDown() override { std::filesystem::remove_all(_dir); }

    std::string Write(const std::string& name, const std::string& text) {
        const auto path = (_dir / name).string();
        std::ofstream(path) << text;
        return path;
    }

    // One stage with one solution, then one with two.
    std::string MixedTable() {
        return Write("mixed.json",
                     json{StageRecord(5, {0, 0, 0}, {1, 3, 0}, {0, 0, 0}, {0, 0, 0}),
                          StageRecord(6, {0, 0, 3, 0}, {0, 4, 0, 0}, {0, 0, 0, 3}, {0, 0, 0, 0})}
                         .dump());
    }

private:
    std::filesystem::path _dir;
};

TEST_F(StageToolCommands, UsageAndFileErrorsExitWithTwo) {
    const std::vector<std::vector<std::string>> misuses = {
        {},
        {"frobnicate"},
        {"check"},
        {"check", "a.json", "b.json"},
        {"check", "/nonexistent/tbstage.json"},
        {"check", MixedTable(), "--max-size", "10"},
        {"check", MixedTable(), "--max-size", "0"},
        {"solve", MixedTable(), "--stage", "2"},
        {"solve", MixedTable(), "--colour"},
        {"grade", MixedTable(), "--stage", "-1"},
        {"generate", "--size", "4", "--count", "1", "--difficulty", "orderings"},
        {"generate", "--size", "4", "--count", "1", "--difficulty", "hard", "--seed", "1"},
        {"generate", "--size", "10", "--count", "1", "--difficulty", "1", "--seed", "1"},
        {"generate", "--size", "4", "--count", "1", "--difficulty", "1", "--seed", "1", "--theme", "Gothic"},
        {"generate", "--size", "4", "--count", "1", "--difficulty", "1", "--seed", "1", "--sky", "#FFFFFF"},
        {"generate", "--size", "4", "--count", "1", "--difficulty", "1", "--seed"},
    };
    for (const auto& args : misuses) {
        const ToolRun run = RunTool(args);
        std::string joined;
        for (const auto& word : args) {
            joined += word + " ";
        }
        EXPECT_EQ(run.status, 2) << joined;
        EXPECT_FALSE(run.err.empty()) << joined;
    }
}

TEST_F(StageToolCommands, CheckExitsCleanOrWithProblems) {
    const ToolRun clean =
        RunTool({"check",
                 Write("one.json", json{StageRecord(1, {0, 0, 0}, {1, 3, 0}, {0, 0, 0}, {0, 0, 0})}.dump())});
    EXPECT_EQ(clean.status, 0);
    EXPECT_NE(clean.out.find("1 stages, no problems"), std::string::npos) << clean.out;

    const ToolRun faulty = RunTool({"check", MixedTable()});
    EXPECT_EQ(faulty.status, 1);
    EXPECT_NE(faulty.out.find("stage 1 (id 6): more than one solution"), std::string::npos) << faulty.out;
    EXPECT_NE(faulty.out.find("1 problems in 1 stages"), std::string::npos) << faulty.out;

    const json report = json::parse(RunTool({"check", MixedTable(), "--json"}).out);
    EXPECT_FALSE(report["clean"]);
    ASSERT_EQ(report["problems"].size(), 1u);
    EXPECT_EQ(report["problems"][0]["stage"], 1);
    EXPECT_EQ(report["problems"][0]["id"], 6);
}

TEST_F(StageToolCommands, SolveShowsTwoDifferentSolutionsOfAnAmbiguousStage) {
    const ToolRun text = RunTool({"solve", MixedTable(), "--stage", "1"});
    EXPECT_EQ(text.status, 1);
    EXPECT_NE(text.out.find("more than one solution; two of them"), std::string::npos) << text.out;
    EXPECT_EQ(text.out.find("stage 0"), std::string::npos) << text.out;

    const json solved = json::parse(RunTool({"solve", MixedTable(), "--json"}).out);
    ASSERT_EQ(solved["stages"].size(), 2u);
    EXPECT_EQ(solved["stages"][0]["solutions"], 1);
    const json& ambiguous = solved["stages"][1];
    EXPECT_EQ(ambiguous["solutions"], 2);
    ASSERT_EQ(ambiguous["grids"].size(), 2u);
    EXPECT_NE(ambiguous["grids"][0], ambiguous["grids"][1]);
    const Puzzle puzzle = [] {
        Puzzle p;
        p.size = 4;
        p.Clue(Side::East, 2) = 3;
        p.Clue(Side::South, 1) = 4;
        p.Clue(Side::West, 3) = 3;
        return p;
    }();
    for (const json& rows : ambiguous["grids"]) {
        Grid grid;
        for (const json& row : rows) {
            for (int height : row) {
                grid.push_back(height);
            }
        }
        EXPECT_TRUE(IsSolution(puzzle, grid));
    }
}

TEST_F(StageToolCommands, SolvePrintsTheBoardWithItsCluesAroundIt) {
    const ToolRun run = RunTool({"solve", MixedTable(), "--stage", "0"});
    EXPECT_EQ(run.status, 0);
    // Seen from above, North up: columns run bottom to top, rows left to right; South's clues
    // 1 and 3 stand under rows 0 and 1.
    EXPECT_EQ(run.out, "stage 0 (id 5) \"Stage 5\", 3x3: one solution\n"
                       "   . . .\n"
                       " . 2 3 1 .\n"
                       " . 1 2 3 .\n"
                       " . 3 1 2 .\n"
                       "   1 3 .\n");
}

TEST_F(StageToolCommands, GradeReportsEachStageAndTheMakeup) {
    const ToolRun run = RunTool({"grade", MixedTable()});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("stage 0 (id 5) 3x3: grade 1 bounds, 2 clues\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("grade 5 guess, 3 clues, more than one solution"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("3x3: 1 stages (bounds 1)"), std::string::npos) << run.out;

    const json graded = json::parse(RunTool({"grade", MixedTable(), "--json"}).out);
    EXPECT_EQ(graded["stages"][0]["gradeName"], "bounds");
    EXPECT_EQ(graded["stages"][1]["solutions"], 2);
}

TEST_F(StageToolCommands, GeneratedRecordsFormATableTheGameReadsAndTheCheckPasses) {
    const ToolRun run = RunTool({"generate", "--size", "4", "--count", "3", "--difficulty", "orderings",
                                 "--seed", "9", "--first-id", "100", "--theme", "Night"});
    ASSERT_EQ(run.status, 0) << run.err;
    const cfg::TbStage table = cfg::ParseTbStage(run.out);
    ASSERT_EQ(table.DataList().size(), 3u);
    EXPECT_EQ(table.DataList()[0].Id(), 100);
    EXPECT_EQ(table.DataList()[2].Theme(), "Night");
    EXPECT_TRUE(CheckTable(run.out).Clean());

    const json machine = json::parse(
        RunTool({"generate", "--size", "4", "--count", "2", "--difficulty", "3", "--seed", "9", "--json"})
            .out);
    ASSERT_EQ(machine["stages"].size(), 2u);
    EXPECT_EQ(machine["stages"][0]["gradeName"], "orderings");
    EXPECT_EQ(machine["stages"][0]["record"]["drectionTips"], json::parse(run.out)[0]["drectionTips"]);
}

TEST_F(StageToolCommands, GenerateOfAGradeASizeLacksExitsWithOne) {
    const ToolRun run =
        RunTool({"generate", "--size", "1", "--count", "1", "--difficulty", "guess", "--seed", "1"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("no 1x1 stage of grade guess"), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "[]\n");
}

} // namespace
} // namespace stages

#include "tools/stages/commands.h"

#include "puzzle/cfg/table_parser.h"
#include "puzzle/puzzle.h"
#include "tools/stages/table_check.h"

#include "stage_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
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
        {"check", std::filesystem::temp_directory_path().string()},
        {"check", "/dev/zero"},
        {"solve", "/dev/null"},
        {"check", MixedTable(), "--nodes", "0"},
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
        {"generate", "--size", "4", "--count", "1", "--difficulty", "1", "--seed", "1", "--budget", "0"},
        {"generate", "--size", "4", "--count", "1", "--difficulty", "1", "--seed", "1", "--budget", "ten"},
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
    EXPECT_NE(run.err.find("no 1x1 stage of grade guess exists"), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "[]\n");
}

TEST_F(StageToolCommands, GenerateEndsAtItsBudgetWithWhatItMade) {
    const ToolRun run = RunTool({"generate", "--size", "9", "--count", "2", "--difficulty", "guess", "--seed",
                                 "1", "--budget", "0.001"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("no 9x9 stage of grade guess found within the 0.001 s budget"), std::string::npos)
        << run.err;
    EXPECT_EQ(run.out, "[]\n");
}

TEST_F(StageToolCommands, GeneratedGivensAreMarkedAndRefusedForTheGame) {
    const ToolRun run =
        RunTool({"generate", "--size", "3", "--count", "1", "--difficulty", "guess", "--seed", "1"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("given heights"), std::string::npos) << run.err;
    const json records = json::parse(run.out);
    ASSERT_TRUE(records[0].contains("givens"));
    // The game reads past the givens, so only the check stands between them and the table.
    EXPECT_EQ(cfg::ParseTbStage(run.out).DataList().size(), 1u);
    const std::string table = Write("givens.json", run.out);
    const ToolRun check = RunTool({"check", table});
    EXPECT_EQ(check.status, 1);
    EXPECT_NE(check.out.find("stage 0 (id 1) givens: the game has no given heights"), std::string::npos)
        << check.out;

    // The tool itself reasons with them: one solution, each given marked on the board.
    const ToolRun solved = RunTool({"solve", table});
    EXPECT_EQ(solved.status, 0) << solved.out;
    EXPECT_NE(solved.out.find("one solution\n1 given heights, marked *\n"), std::string::npos) << solved.out;
    EXPECT_EQ(std::count(solved.out.begin(), solved.out.end(), '*'), 2) << solved.out;
    const json solvedJson = json::parse(RunTool({"solve", table, "--json"}).out);
    EXPECT_EQ(solvedJson["stages"][0]["givens"], records[0]["givens"]);
    const json graded = json::parse(RunTool({"grade", table, "--json"}).out);
    EXPECT_EQ(graded["stages"][0]["gradeName"], "guess");
    EXPECT_EQ(graded["stages"][0]["givenCount"], 1);
    EXPECT_EQ(graded["stages"][0]["solutions"], 1);

    const json machine = json::parse(
        RunTool({"generate", "--size", "3", "--count", "1", "--difficulty", "guess", "--seed", "1", "--json"})
            .out);
    EXPECT_EQ(machine["stages"][0]["givenCount"], 1);
    EXPECT_EQ(machine["stages"][0]["record"]["givens"], records[0]["givens"]);
}

TEST_F(StageToolCommands, AStageBeyondTheNodeBudgetIsTooHardToDecide) {
    const std::string table = MixedTable();
    const ToolRun check = RunTool({"check", table, "--nodes", "1"});
    EXPECT_EQ(check.status, 1);
    EXPECT_NE(check.out.find("stage 1 (id 6): too hard to decide within the budget"), std::string::npos)
        << check.out;
    const ToolRun solved = RunTool({"solve", table, "--stage", "1", "--nodes", "1"});
    EXPECT_EQ(solved.status, 1);
    EXPECT_NE(solved.out.find("too hard to decide within the budget (1 search nodes)"), std::string::npos)
        << solved.out;
    const json graded = json::parse(RunTool({"grade", table, "--nodes", "1", "--json"}).out);
    EXPECT_TRUE(graded["stages"][1]["solutions"].is_null());
    EXPECT_NE(RunTool({"grade", table, "--nodes", "1"}).out.find("too hard to decide"), std::string::npos);
}

TEST_F(StageToolCommands, CheckRefusesAnEmptyTableAsTheGameDoes) {
    const ToolRun run = RunTool({"check", Write("empty.json", "[]")});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("table: the game refuses it: it holds no stage"), std::string::npos) << run.out;
}

} // namespace
} // namespace stages

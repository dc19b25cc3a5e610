/*
 * Runs the stage tool inside the test process, with a list of words for its command line, and
 * judges it by exit status, printed text and JSON report. RunTool captures both streams, and the
 * StageToolCommands fixture gives each test a folder where Write puts the tables the commands then
 * read. Throughout, status 0 stands for a good result, 1 for a table or search that fell short,
 * and 2 for words or a file the tool cannot use. Generated tables are fed back to the game's
 * parser and to the check, solve and grade commands, so the output of one command is tested as the
 * input of the next.
 */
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

// The words start at the command itself; no program name comes first. Results go to out and
// complaints about the run to err, and tests rely on that split: out must parse as JSON even when
// err holds a message.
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
        // The running test's name is part of the folder name, so tests that write the same file
        // name, such as mixed.json, do not overwrite each other's tables.
        _dir = std::filesystem::temp_directory_path() /
               ("skyline-stages-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(_dir);
    }
    void TearDown() override { std::filesystem::remove_all(_dir); }

    std::string Write(const std::string& name, const std::string& text) {
        const auto path = (_dir / name).string();
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before the path is handed to the tool. Writing the same name again replaces the old
        // content, which lets a test call MixedTable several times.
        std::ofstream(path) << text;
        return path;
    }

    // One stage with one solution, then one with two.
    std::string MixedTable() {
        // Stage 0 has id 5 and stage 1 has id 6, so a message that mixes up position and id shows.
        // The clue lists run East, South, West, North, with 0 for no clue.
        return Write("mixed.json",
                     json{StageRecord(5, {0, 0, 0}, {1, 3, 0}, {0, 0, 0}, {0, 0, 0}),
                          StageRecord(6, {0, 0, 3, 0}, {0, 4, 0, 0}, {0, 0, 0, 3}, {0, 0, 0, 0})}
                         .dump());
    }

private:
    std::filesystem::path _dir;
};

TEST_F(StageToolCommands, UsageAndFileErrorsExitWithTwo) {
    // The edges count here: MixedTable holds stages 0 and 1, so --stage 2 is the first index
    // outside it, and 10 is one above the largest board size. /dev/zero never ends, so reading it
    // to the end would hang the test. The generate rows each spoil one thing, such as a missing
    // --seed or a --seed without its value.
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
        {"check", MixedTable(), "--budget", "0"},
        {"solve", MixedTable(), "--budget", "-1"},
        {"grade", MixedTable(), "--budget", "a minute"},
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
        // The words are joined only to name the failing command line in the messages.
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
    // The table holds two stages, so the second number counts the stages with a problem, not the
    // stages checked.
    EXPECT_NE(faulty.out.find("1 problems in 1 stages"), std::string::npos) << faulty.out;

    const json report = json::parse(RunTool({"check", MixedTable(), "--json"}).out);
    EXPECT_FALSE(report["clean"]);
    ASSERT_EQ(report["problems"].size(), 1u);
    // "stage" is the position in the table counted from 0, while "id" is the record's own number.
    EXPECT_EQ(report["problems"][0]["stage"], 1);
    EXPECT_EQ(report["problems"][0]["id"], 6);
}

TEST_F(StageToolCommands, SolveShowsTwoDifferentSolutionsOfAnAmbiguousStage) {
    const ToolRun text = RunTool({"solve", MixedTable(), "--stage", "1"});
    EXPECT_EQ(text.status, 1);
    EXPECT_NE(text.out.find("more than one solution; two of them"), std::string::npos) << text.out;
    // --stage limits the output to the one stage, so the solvable stage 0 must not appear.
    EXPECT_EQ(text.out.find("stage 0"), std::string::npos) << text.out;

    const json solved = json::parse(RunTool({"solve", MixedTable(), "--json"}).out);
    ASSERT_EQ(solved["stages"].size(), 2u);
    EXPECT_EQ(solved["stages"][0]["solutions"], 1);
    const json& ambiguous = solved["stages"][1];
    EXPECT_EQ(ambiguous["solutions"], 2);
    ASSERT_EQ(ambiguous["grids"].size(), 2u);
    EXPECT_NE(ambiguous["grids"][0], ambiguous["grids"][1]);
    // The same clues as the second record of MixedTable, built by hand so that the printed grids
    // are judged by the puzzle and not by the tool's own reading of the table. The two must be
    // changed together.
    const Puzzle puzzle = [] {
        Puzzle p;
        p.size = 4;
        p.Clue(Side::East, 2) = 3;
        p.Clue(Side::South, 1) = 4;
        p.Clue(Side::West, 3) = 3;
        return p;
    }();
    // Grid is flat with row 0 first, so the JSON rows are appended in order; a report written
    // column first would be judged as its transpose.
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
    // An ambiguous stage does not fail this command: grade exits 0 on the same table for which
    // check and solve exit 1.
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
    // The tool's own check must accept what generate wrote, uniqueness included, beyond the game
    // being able to parse it.
    EXPECT_TRUE(CheckTable(run.out).Clean());

    // Grade 3 and "orderings" are the same request, so size, grade and seed match the run above
    // while count and theme differ.
    const json machine = json::parse(
        RunTool({"generate", "--size", "4", "--count", "2", "--difficulty", "3", "--seed", "9", "--json"})
            .out);
    ASSERT_EQ(machine["stages"].size(), 2u);
    EXPECT_EQ(machine["stages"][0]["gradeName"], "orderings");
    // The first stage's clues must depend on neither the count nor the theme: asking for two
    // stages instead of three leaves them unchanged.
    EXPECT_EQ(machine["stages"][0]["record"]["drectionTips"], json::parse(run.out)[0]["drectionTips"]);
}

TEST_F(StageToolCommands, GenerateOfAGradeASizeLacksExitsWithOne) {
    // A 1x1 board has one cell and one height, so no stage of that size can need a guess.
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
    // "Found within" the budget is a weaker statement than the "exists" of the 1x1 case: here the
    // search ran out of time and proved nothing.
    EXPECT_NE(run.err.find("no 9x9 stage of grade guess found within the 0.001 s budget"), std::string::npos)
        << run.err;
    // Even with nothing made, out holds an empty array, so a reader of the output still gets valid
    // JSON.
    EXPECT_EQ(run.out, "[]\n");
}

TEST_F(StageToolCommands, GeneratedGivensAreMarkedAndRefusedForTheGame) {
    const ToolRun run =
        RunTool({"generate", "--size", "3", "--count", "1", "--difficulty", "guess", "--seed", "1"});
    ASSERT_EQ(run.status, 0) << run.err;
    // The warning goes to err with status 0, which leaves the records in out parseable.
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
    // One star belongs to the legend "marked *" and one to the single given on the board, hence 2.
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
    // One search node is enough for stage 0, whose clues fill the board by propagation alone, but
    // not for stage 1, which has two solutions and so must branch.
    const ToolRun check = RunTool({"check", table, "--nodes", "1"});
    EXPECT_EQ(check.status, 1);
    EXPECT_NE(check.out.find("stage 1 (id 6): too hard to decide within the budget"), std::string::npos)
        << check.out;
    const ToolRun solved = RunTool({"solve", table, "--stage", "1", "--nodes", "1"});
    EXPECT_EQ(solved.status, 1);
    EXPECT_NE(solved.out.find("too hard to decide within the budget (1 search nodes)"), std::string::npos)
        << solved.out;
    const json graded = json::parse(RunTool({"grade", table, "--nodes", "1", "--json"}).out);
    // Null keeps an undecided stage apart from one with a known number of solutions.
    EXPECT_TRUE(graded["stages"][1]["solutions"].is_null());
    EXPECT_NE(RunTool({"grade", table, "--nodes", "1"}).out.find("too hard to decide"), std::string::npos);
}

TEST_F(StageToolCommands, CheckRefusesAnEmptyTableAsTheGameDoes) {
    const ToolRun run = RunTool({"check", Write("empty.json", "[]")});
    // The file itself could be read, so this is a problem of the table with status 1, not a file
    // error with status 2.
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("table: the game refuses it: it holds no stage"), std::string::npos) << run.out;
}

// Tables a hostile hand wrote: each command refuses what it cannot read with a short line, exits 1,
// and its --json report stays JSON.
TEST_F(StageToolCommands, HostileTablesAreRefusedInShortLinesNeverACrash) {
    const json record = StageRecord(1, {0, 0, 0}, {1, 3, 0}, {0, 0, 0}, {0, 0, 0});
    std::string deepGivens = record.dump();
    // The last character of the dump is the record's closing brace; inserting just before it makes
    // givens one more key of the same object.
    deepGivens.insert(deepGivens.size() - 1,
                      ",\"givens\":" + std::string(300'000, '[') + std::string(300'000, ']'));
    json deepHeight = record;
    deepHeight["givens"] =
        json::array({json::array({0, 0, 0}), json::array({0, 0, 0}), json::array({0, 0, 0})});
    // With the table, the record, givens and the row around them, 500 levels come to 504. That
    // stays under the bound of 512, so the text parses and the height itself has to be refused.
    deepHeight["givens"][1][1] = json::parse(std::string(500, '[') + std::string(500, ']'));
    json longTheme = record;
    longTheme["Theme"] = std::string(1'000'000, 'T');
    struct Case {
        const char* name;
        std::string text;
        const char* says;
    };
    // The third text is spelled out by hand because json's dump throws on bytes that are not
    // UTF-8.
    const Case cases[] = {
        {"givens nested past any bound", "[" + deepGivens + "]", "nested deeper than 512 levels"},
        {"a given nested within the bound", json{deepHeight}.dump(), "given [[[[[["},
        {"bytes that are not UTF-8", "[{\"id\":1,\"Theme\":\"\xff\xfe\"}]", "not JSON"},
    };
    for (const Case& c : cases) {
        const std::string table = Write("hostile.json", c.text);
        for (const char* command : {"check", "solve", "grade"}) {
            SCOPED_TRACE(std::string(c.name) + ", " + command);
            for (const bool asJson : {false, true}) {
                const ToolRun run = asJson ? RunTool({command, table, "--json"}) : RunTool({command, table});
                EXPECT_EQ(run.status, 1) << run.err;
                // The bound holds whatever the input's size: the first case alone carries 600,000
                // brackets, and none of the commands may echo them back.
                EXPECT_LT(run.out.size(), 4000u) << run.out.substr(0, 4000);
                if (asJson) {
                    // With exceptions turned off, a bad report parses to a discarded value, so the
                    // expectation fails with the output shown instead of the test ending in a
                    // throw.
                    EXPECT_FALSE(json::parse(run.out, nullptr, false).is_discarded()) << run.out;
                } else if (std::string(command) != "grade") {
                    EXPECT_NE(run.out.find(c.says), std::string::npos) << run.out;
                }
            }
        }
    }
    const ToolRun theme = RunTool({"check", Write("theme.json", json{longTheme}.dump())});
    EXPECT_EQ(theme.status, 1);
    // A million characters are quoted as the first 80 and three dots, which keeps the whole report
    // under 1000 bytes.
    EXPECT_NE(theme.out.find("Theme: \"" + std::string(80, 'T') + "...\" is not a theme token"),
              std::string::npos)
        << theme.out.substr(0, 300);
    EXPECT_LT(theme.out.size(), 1000u);
    // A path of bytes that are not UTF-8 comes out replaced, not as an abort.
    const std::string oddName = Write("odd\xff.json", json{record}.dump());
    const json report = json::parse(RunTool({"check", oddName, "--json"}).out);
    EXPECT_TRUE(report["clean"]);
    // EF BF BD is the UTF-8 form of U+FFFD, the replacement character, standing where the path has
    // the byte FF.
    EXPECT_NE(report["file"].get<std::string>().find("odd\xEF\xBF\xBD.json"), std::string::npos);
}

// A table too large for the time given is cut short, says how far it got, and is not clean.
TEST_F(StageToolCommands, ABudgetBoundsTheWholeRunAndTheRunSaysHowFarItGot) {
    json records = json::array();
    for (int id = 1; id <= 3000; ++id) {
        records.push_back(StageRecord(id, {0, 0, 0}, {1, 3, 0}, {0, 0, 0}, {0, 0, 0}));
    }
    const std::string table = Write("many.json", records.dump());
    for (const char* command : {"check", "solve", "grade"}) {
        SCOPED_TRACE(command);
        const ToolRun run = RunTool({command, table, "--budget", "0.001", "--json"});
        EXPECT_EQ(run.status, 1);
        const json report = json::parse(run.out);
        // How many stages fit into the budget depends on the machine, so the count is taken from
        // the report and the rest is tested against it. With 2990 left, err must say 10 of 3000
        // and solve and grade must list 10 stages.
        const int left = report["stagesLeft"];
        EXPECT_GT(left, 0);
        EXPECT_LT(left, 3000) << "the first stage is always reached";
        EXPECT_NE(run.err.find("the budget of 0.001 s ran out after " + std::to_string(3000 - left) +
                               " of 3000 stages"),
                  std::string::npos)
            << run.err;
        if (std::string(command) != "check") {
            EXPECT_EQ(report["stages"].size(), static_cast<std::size_t>(3000 - left));
        }
    }
    for (const char* command : {"solve", "grade"}) {
        // The same budget that cuts the full run short must not fail a single stage, since the
        // first stage a run looks at is done whatever the budget.
        EXPECT_EQ(RunTool({command, table, "--stage", "7", "--budget", "0.001"}).status, 0)
            << command << ": the one stage asked for is reached";
    }
}

} // namespace
} // namespace stages

/*
 * Feeds JSON text to CheckTable and compares the problems it lists with the faults planted in the
 * table. Most cases start from GoodRecord, a valid stage, and spoil one thing, so a report can be
 * traced to that edit. A problem carries the stage's position in the table, counted from 0, or -1
 * when the file as a whole is at fault. The later tests cover how problems add up across stages,
 * and when a stage is not solved at all.
 */
#include "tools/stages/table_check.h"

#include "stage_fixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string_view>

namespace stages {
namespace {

using nlohmann::json;

// A 3 x 3 stage with one solution: South clue 1 puts the 3 first in row 0, clue 3 makes row 1 rise.
json GoodRecord(int id) { return testing::StageRecord(id, {0, 0, 0}, {1, 3, 0}, {0, 0, 0}, {0, 0, 0}); }

// One row per fault: spoil edits a good record in place, then a problem with this key and message
// must turn up. The key has to match exactly and is empty when the fault belongs to the stage as a
// whole; the message need only occur within the reported text.
struct FaultyRecord {
    const char* fault;
    std::function<void(json&)> spoil;
    const char* key;
    const char* message;
};

const FaultyRecord kFaults[] = {
    {"missing key", [](json& r) { r.erase("Theme"); }, "Theme", "missing key"},
    {"id as a quoted number", [](json& r) { r["id"] = "2"; }, "id", "wrong type"},
    {"amount entry of the wrong type", [](json& r) { r["drectionTips"][1]["amount"][0] = "1"; },
     "drectionTips[1].amount[0]", "wrong type"},
    {"no clue lists", [](json& r) { r["drectionTips"] = json::array(); }, "drectionTips", "no clue lists"},
    {"a shorter list",
     [](json& r) {
         r["drectionTips"][2]["amount"] = {0, 0};
     },
     "drectionTips[2].amount", "2 entries where the first list has 3"},
    {"a list longer than the board",
     [](json& r) {
         r["drectionTips"][2]["amount"] = {0, 0, 0, 0};
     },
     "drectionTips[2].amount", "longer than the board"},
    {"a clue above N", [](json& r) { r["drectionTips"][0]["amount"][1] = 4; }, "drectionTips[0].amount[1]",
     "clue 4 is outside 0..3"},
    {"a negative clue", [](json& r) { r["drectionTips"][0]["amount"][1] = -1; }, "drectionTips[0].amount[1]",
     "outside 0..3"},
    {"a side outside the four", [](json& r) { r["drectionTips"][3]["direction"] = 4; },
     "drectionTips[3].direction", "side 4 is outside 0..3"},
    {"a board beyond the pools",
     [](json& r) {
         // All four lists grow together, so they still agree on a length and the size itself is
         // the fault.
         for (auto& tip : r["drectionTips"]) {
             tip["amount"] = {0, 0, 0, 0, 0, 0, 0};
         }
     },
     "drectionTips[0].amount", "board size 7"},
    {"sky colour with #", [](json& r) { r["SkyColor"] = "#8FD3F4"; }, "SkyColor", "not an HTML colour"},
    {"sky colour by name", [](json& r) { r["SkyColor"] = "blue"; }, "SkyColor", "not an HTML colour"},
    {"sky colour of five digits", [](json& r) { r["SkyColor"] = "8FD3F"; }, "SkyColor", "not an HTML colour"},
    {"unknown theme", [](json& r) { r["Theme"] = "classic"; }, "Theme", "not a theme token"},
    {"repeated id", [](json& r) { r["id"] = 1; }, "id", "already the id of stage 0"},
    {"no solution", [](json& r) { r["drectionTips"][0]["amount"][0] = 3; }, "", "no solution"},
    {"two solutions",
     [](json& r) {
         // The South list holds the good record's only clues. Without them any 3 x 3 Latin square
         // fits, and there are 12.
         r["drectionTips"][1]["amount"] = {0, 0, 0};
     },
     "", "more than one solution"},
    {"givens, which the game's table cannot hold",
     [](json& r) {
         // The given 2 agrees with the solution, whose row 1 is 1 2 3, so the stage is refused for
         // having givens and not for a conflict.
         r["givens"] = {{0, 0, 0}, {0, 2, 0}, {0, 0, 0}};
     },
     "givens", "the game has no given heights"},
    {"givens of the wrong shape",
     [](json& r) {
         r["givens"] = {{0, 0, 0}, {0, 2}, {0, 0, 0}};
     },
     "givens[1]", "wants 3 heights"},
    {"a given above N",
     [](json& r) {
         r["givens"] = {{0, 0, 0}, {0, 4, 0}, {0, 0, 0}};
     },
     "givens[1][1]", "given 4 is not a height 0..3"},
    {"a stage too hard to decide within the budget",
     [](json& r) {
         // The same edit as for two solutions; what differs is the node budget, which the test
         // lowers for this row by looking at its message.
         r["drectionTips"][1]["amount"] = {0, 0, 0};
     },
     "", "too hard to decide within the budget"},
    {"two lists that disagree on a line",
     [](json& r) {
         // A fifth list names side 1 again and asks for 2 where the first such list has 1. The
         // problem is reported at the later list.
         r["drectionTips"].push_back({{"direction", 1}, {"amount", {2, 0, 0}}});
     },
     "drectionTips[4].amount[0]", "contradicts clue 1 of drectionTips[1]"},
};

TEST(TableCheck, EachFaultOfARecordIsReportedAtItsStageAndKey) {
    for (const FaultyRecord& fault : kFaults) {
        // The id is 2 so that the repeated id row can collide with the good record by setting it
        // to 1.
        json faulty = GoodRecord(2);
        fault.spoil(faulty);
        const json table = {GoodRecord(1), faulty};
        // One search node decides the good stage but not an open 3 x 3 board.
        const bool starved = std::string_view(fault.message).starts_with("too hard");
        // The budget of 1 applies to the whole table, so the good stage must be decided within it
        // as well, or it would be reported as stage 0 and fail the check below.
        const TableCheck check = CheckTable(table.dump(), kGameMaxSize, starved ? 1 : kDefaultNodeBudget);
        EXPECT_EQ(check.stageCount, 2) << fault.fault;
        bool found = false;
        for (const StageProblem& problem : check.problems) {
            // Further problems on the spoiled stage are tolerated, but none may land on the good
            // one at position 0.
            EXPECT_EQ(problem.stage, 1) << fault.fault << ": " << problem.message;
            found = found ||
                    (problem.key == fault.key && problem.message.find(fault.message) != std::string::npos);
        }
        EXPECT_TRUE(found) << fault.fault;
    }
}

TEST(TableCheck, EveryProblemOfAStageIsReported) {
    // Reusing id 1 is deliberate: the repeated id is the fourth problem, beside the sky colour,
    // the theme and clue 9. An exact count of 4 also means no solving result is added on top.
    json faulty = GoodRecord(1);
    faulty["SkyColor"] = "sky";
    faulty["Theme"] = "";
    faulty["drectionTips"][0]["amount"][2] = 9;
    const TableCheck check = CheckTable(json{GoodRecord(1), faulty}.dump());
    EXPECT_EQ(check.problems.size(), 4u);
    // Counts stages, not problems: four problems on one stage give 1.
    EXPECT_EQ(check.StagesWithProblems(), 1);
}

TEST(TableCheck, RefusedStagesDoNotHideTheOthers) {
    json missingName = GoodRecord(2);
    missingName.erase("Name");
    json ambiguous = GoodRecord(3);
    ambiguous["drectionTips"][1]["amount"] = {0, 0, 0};
    // The good stage sits between the two faulty ones, so the second report shows that checking
    // went on past the refused record.
    const TableCheck check = CheckTable(json{missingName, GoodRecord(4), ambiguous}.dump());
    ASSERT_EQ(check.problems.size(), 2u);
    EXPECT_EQ(check.problems[0].stage, 0);
    EXPECT_EQ(check.problems[0].key, "Name");
    // The record does hold id 2, but a refused stage is reported without its id, leaving the
    // position to identify it.
    EXPECT_FALSE(check.problems[0].id.has_value());
    EXPECT_EQ(check.problems[1].stage, 2);
    // Position and id differ here: the third record is stage 2 and has id 3.
    EXPECT_EQ(check.problems[1].id, 3);
}

TEST(TableCheck, FileFaultsAreReportedForTheWholeTable) {
    // An array cut short, an object where an array belongs, and no text at all. Each must give
    // exactly one problem and no stages.
    for (const char* text : {"[{\"id\": 1,", "{\"id\": 1}", ""}) {
        const TableCheck check = CheckTable(text);
        ASSERT_EQ(check.problems.size(), 1u) << text;
        EXPECT_EQ(check.problems[0].stage, -1) << text;
        EXPECT_EQ(check.stageCount, 0) << text;
    }
}

TEST(TableCheck, CleanTablesAndTheSizeLimit) {
    // Ids 1 and 7 leave a gap, which is allowed; they need only be distinct.
    EXPECT_TRUE(CheckTable(json{GoodRecord(1), GoodRecord(7)}.dump()).Clean());
    // A 3 x 3 stage is too large for a table of 2 x 2 boards.
    EXPECT_FALSE(CheckTable(json{GoodRecord(1)}.dump(), 2).Clean());
}

TEST(TableCheck, AStageBeyondTheSizeLimitIsReportedButNotSolved) {
    // Two solutions, which only a solve would find.
    json ambiguous = GoodRecord(1);
    ambiguous["drectionTips"][1]["amount"] = {0, 0, 0};
    const TableCheck check = CheckTable(json{ambiguous}.dump(), 2);
    // Exactly one problem: had the stage been solved, its missing clues would have added a second
    // one about several solutions.
    ASSERT_EQ(check.problems.size(), 1u);
    EXPECT_NE(check.problems[0].message.find("board size 3"), std::string::npos);
    EXPECT_NE(check.problems[0].message.find("not solved"), std::string::npos);
}

TEST(TableCheck, AnEmptyTableIsRefusedAsTheGameRefusesIt) {
    // The text parses as an array, unlike the broken files above, yet it still yields a problem
    // for the whole table. ReadTable has to refuse it too, through acceptedByGame.
    const TableCheck check = CheckTable("[]");
    ASSERT_EQ(check.problems.size(), 1u);
    EXPECT_EQ(check.problems[0].stage, -1);
    EXPECT_NE(check.problems[0].message.find("it holds no stage"), std::string::npos);
    EXPECT_FALSE(ReadTable("[]").acceptedByGame);
}

} // namespace
} // namespace stages

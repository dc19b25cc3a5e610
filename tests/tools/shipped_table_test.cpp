// The stage table the game ships: clean under the checker, and laid out as a course that starts
// gentle and never drops a grade from one stage to the next.
#include "puzzle/grader.h"
#include "tools/stages/command_support.h"
#include "tools/stages/stage_records.h"
#include "tools/stages/table_check.h"
#include "tools/stages/table_reading.h"

#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <set>

namespace stages {
namespace {

std::string ShippedTableText() {
    // Where the game reads it, under its shipped data directory.
    const std::string path = std::string(SKYLINE_SOURCE_DATA_DIR) + "/Config/json/tbstage.json";
    return ReadTextFile(path, std::cerr).value_or("");
}

TEST(ShippedTable, PassesEveryCheck) {
    const std::string text = ShippedTableText();
    ASSERT_FALSE(text.empty()) << "no stage table under " << SKYLINE_SOURCE_DATA_DIR;
    const TableCheck check = CheckTable(text);
    for (const StageProblem& problem : check.problems) {
        ADD_FAILURE() << "stage " << problem.stage << " " << problem.key << ": " << problem.message;
    }
    // Checked apart from the problem list, because the checker's findings and the game reader's
    // acceptance are two separate results.
    EXPECT_TRUE(ReadTable(text).acceptedByGame);
}

TEST(ShippedTable, RunsFromGentleToHard) {
    const TableRead table = ReadTable(ShippedTableText());
    ASSERT_GE(table.stages.size(), 60u);
    std::map<int, int> stagesOfSize;
    std::set<std::string> names;
    std::set<std::string> themes;
    int previous = 0;
    for (const TableEntry& entry : table.stages) {
        const StageShape shape = ReadShape(entry);
        // Has to stop the test, since the size and the grade below are read through this optional.
        ASSERT_TRUE(shape.puzzle.has_value()) << "stage " << entry.index;
        const int size = shape.puzzle->size;
        ++stagesOfSize[size];
        const int grade = static_cast<int>(GradeStage(*shape.puzzle).grade);
        if (entry.index == 0) {
            // The first-play guide asks for height 3 on the very first board.
            EXPECT_TRUE(size == 3 || size == 4);
            EXPECT_LE(grade, static_cast<int>(Grade::Singles));
        } else {
            // Equal grades may follow one another; only a drop fails. The comparison is with the
            // stage just before, so grades 1, 2, 2, 3 pass and 1, 3, 2 fails at the third.
            EXPECT_GE(grade, previous) << "stage " << entry.index << " drops from grade " << previous;
        }
        EXPECT_LE(grade, static_cast<int>(Grade::Crossing)) << "stage " << entry.index << " needs guessing";
        previous = grade;
        EXPECT_FALSE(entry.stage.Name().empty()) << "stage " << entry.index;
        EXPECT_TRUE(names.insert(entry.stage.Name()).second) << "stage " << entry.index << " repeats a name";
        themes.insert(entry.stage.Theme());
    }
    // The three minimums add up to 6 + 24 + 30 = 60, the same as the least number of stages asked
    // for above.
    EXPECT_GE(stagesOfSize[3], 6);
    EXPECT_GE(stagesOfSize[4], 24);
    EXPECT_GE(stagesOfSize[5], 30);
    EXPECT_GE(themes.size(), 3u);
}

} // namespace
} // namespace stages

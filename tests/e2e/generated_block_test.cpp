// Generated blocks as the real game plays them: the day's 6 x 6 block and an endless block are the
// ones the generator makes from the date or the seed, play to a city through the driver, keep their
// runs under keys of their own and leave the table's progress as it was.
#include "e2e/skyline_process.h"
#include "engine/services/scratch_folder.h"
#include "game/data/played_block.h"
#include "puzzle/solver.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

namespace {

using engine::testing_support::ScratchFolder;
using engine::testing_support::WriteText;
using Json = nlohmann::json;

std::string Lines(std::initializer_list<std::string_view> lines) {
    std::string text;
    for (const std::string_view line : lines) {
        text += std::string(line) + "\n";
    }
    return text;
}

// A returning player part way through the table, who solved the day before the one played.
Json StoredProgress() {
    const auto entry = [](const char* type, Json value) { return Json{{"type", type}, {"value", value}}; };
    return Json{{"version", 1},
                {"entries",
                 {{"first", entry("int", 1)},
                  {"PlayingStage", entry("int", 2)},
                  {"UnLockedStage", entry("int", 3)},
                  {"0", entry("string", "Prefabs/Building/Classic/1/Classic_building1_0")},
                  {"DailyDays", entry("string", "2027-01-09")},
                  {"DailyStreak", entry("int", 1)}}}};
}

// Every cell of the block's one solution placed from the top view, where no block hides another.
std::string SolvingMoves(const skyline::PlayedBlock& block) {
    const puzzle::Puzzle puzzle = puzzle::PuzzleOf(block.stage);
    const puzzle::SolveResult solved = puzzle::Solve(puzzle);
    EXPECT_TRUE(solved.Unique());
    std::string moves = R"({"do":"click","field":"PointDragRotateObject._topViewBtn"})" "\n";
    for (int cell = 0; solved.Unique() && cell < puzzle.size * puzzle.size; ++cell) {
        moves += Json{{"do", "palette"}, {"height", solved.solutions[0][static_cast<std::size_t>(cell)]}}.dump() + "\n";
        moves += Json{{"do", "tap_cell"}, {"row", cell / puzzle.size}, {"col", cell % puzzle.size}}.dump() + "\n";
    }
    return moves;
}

Json Clues(const cfg::Stage& stage) {
    Json clues = Json::array();
    for (const cfg::DrectionTip& tip : stage.DrectionTips()) {
        clues.push_back(Json{{"direction", static_cast<int>(tip.Direction())}, {"amount", tip.Amount()}});
    }
    return clues;
}

struct GeneratedBlockRun : ::testing::Test {
    ScratchFolder folder;

    // Plays the block to its city and its win window; returns the states before the first move
    // and after the win window was closed.
    e2e::ProcessRun Play(const skyline::PlayedBlock& block, const std::string& options) {
        WriteText(folder / "home" / "prefs.json", StoredProgress().dump());
        const std::string script =
            Lines({R"({"do":"wait","seconds":1})", R"({"do":"state"})"}) + SolvingMoves(block) +
            Lines({R"({"do":"wait","seconds":5})", R"({"do":"expect","path":"cityBuilt","equals":true})",
                   R"({"do":"expect","path":"windows","equals":["WinSettleWindow"]})", R"({"do":"state"})",
                   R"({"do":"close_window","name":"WinSettleWindow"})",
                   // The next endless block is made in slices of wall-clock time: a slow machine
                   // takes more frames.
                   R"({"do":"wait","seconds":10})", R"({"do":"state"})"});
        WriteText(folder / "script.txt", script);
        return e2e::RunSkyline("--data-home " + (folder / "home").string() + " " + options + " --script " +
                                   (folder / "script.txt").string(),
                               folder / "log.txt");
    }
};

void ExpectTableUntouched(const Json& prefs) {
    EXPECT_EQ(prefs["PlayingStage"], 2);
    EXPECT_EQ(prefs["UnLockedStage"], 3);
    EXPECT_EQ(prefs["cities"], (Json{{"0", "Prefabs/Building/Classic/1/Classic_building1_0"}}));
}

TEST_F(GeneratedBlockRun, TheDaysSixBySixBlockPlaysToACityKeepsTheDayAndTheStreakAndLeavesTheTable) {
    const auto block = skyline::MakeBlockNow(skyline::DailyRequest({2027, 1, 10}));
    ASSERT_TRUE(block.has_value());
    const e2e::ProcessRun run = Play(*block, "--daily 2027-01-10");
    ASSERT_EQ(run.exitCode, 0) << run.Trouble();
    const auto states = run.States();
    ASSERT_EQ(states.size(), 3u);

    // The game made the very block this process made from the date alone.
    const Json& stage = states[0]["stage"];
    EXPECT_EQ(stage["mode"], "daily");
    EXPECT_EQ(stage["date"], "2027-01-10");
    EXPECT_EQ(stage["size"], 6);
    EXPECT_EQ(stage["grade"], "crossing");
    EXPECT_EQ(stage["clues"], Clues(block->stage));

    const Json& prefs = states[1]["prefs"];
    EXPECT_EQ(prefs["daily"]["streak"], 2); // the day before was solved
    EXPECT_EQ(prefs["daily"]["days"]["2027-01-10"]["moves"], 36);
    ExpectTableUntouched(prefs);
    // The day done, the player is back in the lobby and the table plays on where it was.
    EXPECT_EQ(states[2]["scene"], "Lobby");
    ExpectTableUntouched(states[2]["prefs"]);
}

TEST_F(GeneratedBlockRun, AnEndlessBlockComesFromItsSeedAndLeadsToTheNextOfTheSameChoice) {
    const auto block = skyline::MakeBlockNow(skyline::EndlessRequest({5, puzzle::Grade::Orderings}, 7));
    ASSERT_TRUE(block.has_value());
    const e2e::ProcessRun run = Play(*block, "--endless 5:orderings --seed 7");
    ASSERT_EQ(run.exitCode, 0) << run.Trouble();
    const auto states = run.States();
    ASSERT_EQ(states.size(), 3u);
    EXPECT_EQ(states[0]["stage"]["mode"], "endless");
    EXPECT_EQ(states[0]["stage"]["grade"], "orderings");
    EXPECT_EQ(states[0]["stage"]["clues"], Clues(block->stage));
    ExpectTableUntouched(states[1]["prefs"]);
    EXPECT_EQ(states[1]["prefs"]["daily"]["streak"], 1);

    // Next: another block of the same size and grade, a board to play again.
    const Json& next = states[2];
    EXPECT_EQ(next["scene"], "Game");
    EXPECT_EQ(next["stage"]["mode"], "endless");
    EXPECT_EQ(next["stage"]["size"], 5);
    EXPECT_EQ(next["stage"]["grade"], "orderings");
    EXPECT_NE(next["stage"]["clues"], states[0]["stage"]["clues"]);
    EXPECT_EQ(next["cityBuilt"], false);
}

} // namespace

namespace {

// The lobby's buttons: an endless block of the size and grade chosen there, and today's block.
TEST(LobbyBlocks, TheChosenEndlessBlockAndTodaysBlockArePlayedFromTheLobby) {
    ScratchFolder folder;
    WriteText(folder / "home" / "prefs.json", StoredProgress().dump());
    const std::string script = Lines({
        R"({"do":"wait","seconds":1})",
        R"({"do":"expect","path":"scene","equals":"Lobby"})",
        R"({"do":"click","field":"BlockChooser._sizeBtn"})",  // 5 to 6
        R"({"do":"click","field":"BlockChooser._gradeBtn"})", // orderings to crossing
        R"({"do":"expect","path":"blocks","equals":{"choice":"6:crossing","making":false}})",
        R"({"do":"click","field":"BlockChooser._endlessBtn"})",
        R"({"do":"wait","seconds":10})", // made in slices of wall-clock time
        R"({"do":"state"})",
        R"({"do":"click","field":"BaseUI._lobbyBtn"})",
        R"({"do":"wait","seconds":1})",
        R"({"do":"click","field":"BlockChooser._dailyBtn"})",
        R"({"do":"wait","seconds":10})",
        R"({"do":"state"})",
        R"({"do":"click","field":"BaseUI._lobbyBtn"})",
        R"({"do":"wait","seconds":1})",
        R"({"do":"click","field":"Lobby._playBtn"})",
        R"({"do":"wait","seconds":1})",
        R"({"do":"state"})",
    });
    WriteText(folder / "script.txt", script);
    const e2e::ProcessRun run =
        e2e::RunSkyline("--data-home " + (folder / "home").string() + " --seed 3 --scene Lobby --script " +
                            (folder / "script.txt").string(),
                        folder / "log.txt");
    ASSERT_EQ(run.exitCode, 0) << run.Trouble();
    const auto states = run.States();
    ASSERT_EQ(states.size(), 3u);

    const Json& endless = states[0]["stage"];
    EXPECT_EQ(states[0]["scene"], "Game");
    EXPECT_EQ(endless["mode"], "endless");
    EXPECT_EQ(endless["size"], 6);
    EXPECT_EQ(endless["grade"], "crossing");
    EXPECT_EQ(states[0]["board"].size(), 6u);

    const Json& daily = states[1]["stage"];
    EXPECT_EQ(daily["mode"], "daily");
    EXPECT_EQ(daily["date"], puzzle::FormatDate(skyline::LocalToday()));
    EXPECT_EQ(daily["size"], skyline::DailyRequest(skyline::LocalToday()).choice.size);

    // The lobby's own play button goes back to the table where it was.
    EXPECT_EQ(states[2]["stage"]["mode"], "table");
    EXPECT_EQ(states[2]["stage"]["index"], 2);
    ExpectTableUntouched(states[2]["prefs"]);
}

} // namespace

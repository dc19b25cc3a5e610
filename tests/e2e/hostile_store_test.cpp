// Stored progress that a hand edit, another version or a damaged disk spoiled, as the real game
// meets it: each spoiled value gives its warning once, no error, and the game starts, shows the
// lobby, plays the stage it settles on and wins it.
#include "e2e/skyline_process.h"
#include "engine/services/scratch_folder.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <climits>
#include <sstream>
#include <string>
#include <vector>

namespace {

using engine::testing_support::ScratchFolder;
using engine::testing_support::WriteText;
using Json = nlohmann::json;

// The first two stages of the shipped table, with their solutions.
constexpr const char* Table = R"([
  {"id":1,"Theme":"Classic","Name":"First Light","SkyColor":"8FD3F4","drectionTips":[{"direction":0,"amount":[0,0,0]},{"direction":1,"amount":[0,0,0]},{"direction":2,"amount":[3,0,2]},{"direction":3,"amount":[0,0,0]}]},
  {"id":2,"Theme":"Classic","Name":"Brick Lane","SkyColor":"94D5F4","drectionTips":[{"direction":0,"amount":[0,3,1]},{"direction":1,"amount":[0,0,0]},{"direction":2,"amount":[0,0,0]},{"direction":3,"amount":[0,0,0]}]}
])";
// Indexed by the stage's place in Table counting from 0, not by its id, so the first grid belongs
// to id 1. Each inner list is a row of heights, and a change to the clues in Table needs a
// matching change here.
const std::vector<std::vector<int>> Solutions[] = {{{2, 3, 1}, {3, 1, 2}, {1, 2, 3}},
                                                   {{1, 3, 2}, {3, 2, 1}, {2, 1, 3}}};

// The stored form of a solved stage 0: nine building paths joined by "|", row by row, with the
// height in each path. The heights repeat the first grid of Solutions and must stay in step with
// it; the first, 2, becomes "Prefabs/Building/Classic/2/Classic_building2_0".
std::string GoodCity() {
    const int heights[] = {2, 3, 1, 3, 1, 2, 1, 2, 3};
    std::string city;
    for (int h : heights) {
        const std::string height = std::to_string(h);
        city += (city.empty() ? "" : "|") + std::string("Prefabs/Building/Classic/") + height +
                "/Classic_building" + height + "_0";
    }
    return city;
}

// Puts the separator between entries only, so the result splits into exactly as many entries as
// were asked for.
std::string Repeated(const std::string& entry, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += (i > 0 ? "|" : "") + entry;
    }
    return text;
}

// One way of spoiling the store. The length of says is itself an expectation, as the test compares
// it with the number of warning and error lines; played must be a valid index into Solutions.
struct Case {
    const char* name;
    Json entries;                  // over a player who solved stage 0 and plays it again
    int played;                    // the stage the lobby's play button starts
    std::vector<std::string> says; // one warning line each, and no others
};

std::vector<Case> Cases() {
    const std::string good = GoodCity();
    // Replaces the city stored for stage 0, whose key is the stage index as text.
    const auto city = [](const std::string& text) {
        return Json{{"0", {{"type", "string"}, {"value", text}}}};
    };
    const auto number = [](const char* key, int value) {
        return Json{{key, {{"type", "int"}, {"value", value}}}};
    };
    // Expected values follow from a table of two stages. The frontier may be 0 to 2, and the two
    // cases above that range also expect a warning about stage 1, for which no city is stored. A
    // playing stage out of range is expected to wrap by its non-negative remainder modulo 2: -1
    // and 2147483647 lead to stage 1, 2 and -2147483648 to stage 0. The case with 18 entries is
    // the good city of nine written twice.
    return {
        {"too few entries",
         city(good.substr(0, good.find('|'))),
         0,
         {"stage 0 has 1 entries for a board of 3 x 3"}},
        {"too many entries", city(good + "|" + good), 0, {"stage 0 has 18 entries for a board of 3 x 3"}},
        {"unknown paths",
         city(Repeated("Prefabs/Building/Classic/1/Nowhere_7", 9)),
         0,
         {"stage 0 has 9 path(s) that lead to no building"}},
        {"path traversal",
         city(Repeated("../../../../etc/passwd", 4) + "|" + Repeated("/etc/passwd", 5)),
         0,
         {"the first \"../../../../etc/passwd\""}},
        {"megabytes in one entry", city(std::string(3'000'000, 'x')), 0, {"(3000000 bytes)"}},
        {"megabytes of entries", city(Repeated("Prefabs/x", 300'000)), 0, {"has more than 1024 entries"}},
        {"negative frontier", number("UnLockedStage", -5), 0, {"\"UnLockedStage\" -5 is outside 0 .. 2"}},
        {"huge frontier",
         number("UnLockedStage", INT_MAX),
         0,
         {"\"UnLockedStage\" 2147483647 is outside 0 .. 2", "solved stage 1 has no stored city"}},
        {"frontier beyond the table",
         number("UnLockedStage", 3),
         0,
         {"\"UnLockedStage\" 3 is outside 0 .. 2", "solved stage 1 has no stored city"}},
        {"negative playing stage",
         number("PlayingStage", -1),
         1,
         {"playing stage -1 is outside the 2 stages"}},
        {"most negative playing stage",
         number("PlayingStage", INT_MIN),
         0,
         {"playing stage -2147483648 is outside"}},
        {"huge playing stage", number("PlayingStage", INT_MAX), 1, {"playing stage 2147483647 is outside"}},
        {"playing stage beyond the table", number("PlayingStage", 2), 0, {"playing stage 2 is outside"}},
        // Once cast to a long: undefined behaviour, and "Best -153722867280912930:-8" in the win window.
        {"a best time no long holds",
         Json{{"BestSeconds0", {{"type", "float"}, {"value", 1e19}}},
              {"BestMoves0", {{"type", "int"}, {"value", 5}}}},
         0,
         {"the stored best of stage 0 (BestSeconds0, BestMoves0) is no run"}},
    };
}

// Builds the driver's commands for one run: out to the lobby, into the stage by its play button,
// then the whole solution. Checking stage.index before any move shows a wrongly chosen stage as
// such, and not as a board that fails to win.
std::string Script(int played) {
    std::vector<Json> lines = {
        {{"do", "wait"}, {"seconds", 1.0}},
        {{"do", "click"}, {"field", "BaseUI._lobbyBtn"}},
        {{"do", "wait"}, {"seconds", 1.0}},
        {{"do", "expect"}, {"path", "scene"}, {"equals", "Lobby"}},
        {{"do", "click"}, {"field", "Lobby._playBtn"}},
        {{"do", "wait"}, {"seconds", 1.0}},
        {{"do", "expect"}, {"path", "stage.index"}, {"equals", played}},
        {{"do", "click"}, {"field", "PointDragRotateObject._topViewBtn"}},
        {{"do", "wait"}, {"seconds", 0.7}},
    };
    // The height is picked before each tap because the tap carries only a cell. A 3 x 3 board
    // gives 18 commands.
    const auto& grid = Solutions[played];
    for (std::size_t row = 0; row < grid.size(); ++row) {
        for (std::size_t col = 0; col < grid[row].size(); ++col) {
            lines.push_back({{"do", "palette"}, {"height", grid[row][col]}});
            lines.push_back({{"do", "tap_cell"}, {"row", row}, {"col", col}});
        }
    }
    // The pause leaves time for the win window to open before it is looked for. The error count is
    // read last, so that it covers the play as well as the start.
    lines.push_back({{"do", "wait"}, {"seconds", 5}});
    lines.push_back({{"do", "expect"}, {"path", "windows"}, {"equals", {"WinSettleWindow"}}});
    lines.push_back({{"do", "expect"}, {"path", "errors"}, {"equals", 0}});
    std::string text;
    // dump() without an indent writes no line breaks, which keeps each command on a line of its
    // own.
    for (const Json& line : lines) {
        text += line.dump() + "\n";
    }
    return text;
}

TEST(HostileStore, EachSpoiledValueWarnsOnceAndTheGameStillPlaysAndWins) {
    ScratchFolder folder;
    // Written once, outside the home folder, so the table outlives the clearing done for each
    // case.
    WriteText(folder / "data/Config/json/tbstage.json", Table);
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        const auto home = folder / "home";
        // Each case starts from an empty home, so nothing stored during the previous run can hide
        // or add a warning.
        std::filesystem::remove_all(home);
        // A sound store: stage 0 solved, its city kept, the frontier at 1 and stage 0 being played
        // again.
        Json entries = {{"first", {{"type", "int"}, {"value", 1}}},
                        {"UnLockedStage", {{"type", "int"}, {"value", 1}}},
                        {"PlayingStage", {{"type", "int"}, {"value", 0}}},
                        {"0", {{"type", "string"}, {"value", GoodCity()}}}};
        // update() replaces whole entries under keys already present and adds the others: a
        // spoiled "UnLockedStage" takes the place of the 1 above, while "BestSeconds0" joins the
        // four entries.
        entries.update(c.entries);
        WriteText(home / "prefs.json", Json{{"version", 1}, {"entries", entries}}.dump());
        WriteText(folder / "script.txt", Script(c.played));

        const e2e::ProcessRun run =
            e2e::RunSkyline("--data-home '" + home.string() + "' --data-dir '" + (folder / "data").string() +
                                "' --script '" + (folder / "script.txt").string() + "'",
                            folder / "err");
        EXPECT_EQ(run.exitCode, 0) << run.Trouble();
        std::vector<std::string> warnings;
        std::istringstream errors(run.log);
        for (std::string line; std::getline(errors, line);) {
            // rfind from position 0 matches only at the start of the line. Errors are gathered
            // together with warnings, so an unexpected error also upsets the count below.
            if (line.rfind("WARNING: ", 0) == 0 || line.rfind("ERROR: ", 0) == 0) {
                // Cut to keep failure messages readable, which means an expected fragment has to
                // appear within the first 400 characters. The length check that follows still uses
                // the full line.
                warnings.push_back(line.substr(0, 400));
                EXPECT_LT(line.size(), 600u) << "a log line must not carry the stored megabytes";
            }
        }
        std::string all;
        for (const std::string& w : warnings) {
            all += w + "\n";
        }
        // The count catches warnings nobody expected or that came twice; the loop after it ties
        // each fragment to exactly one line.
        EXPECT_EQ(warnings.size(), c.says.size()) << all;
        for (const std::string& fragment : c.says) {
            // Counts lines that contain the fragment, not occurrences, so a fragment repeated
            // within one line still counts once.
            int found = 0;
            for (const std::string& w : warnings) {
                found += w.find(fragment) != std::string::npos ? 1 : 0;
            }
            EXPECT_EQ(found, 1) << fragment << "\n" << all;
        }
    }
}

} // namespace

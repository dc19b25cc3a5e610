// The driver's keys on a play scene: a key command plays through the keyboard component, and the
// state reads the cursor, the signs' lights, the history and the best runs.
#include "game/automation/game_screen_points.h"

#include "../board/play_scene.h"

#include "engine/automation/script_runner.h"
#include "game/board/keyboard_play.h"
#include "game/data/best_times.h"

#include "support/script_lines.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

struct DriverKeys : board_testing::PlayScene {
    engine::automation::ScriptRunner runner;

    DriverKeys() { skyline::InstallGameAutomation(runner); }

    // The stage is entered before the keyboard is built, because the component needs that scene's
    // director. Both fields are wired by hand ahead of the step, so they are already set when the
    // component first runs.
    void EnterWithKeys(int stage) {
        Enter(stage);
        auto* keys = engine::CreateGameObject("Keyboard")->AddComponent<skyline::KeyboardPlay>();
        keys->_director = director;
        keys->_cursor = engine::CreateGameObject("Cursor");
        world.Step();
    }

    std::vector<Json> Run(const std::string& text) {
        return testing_support::RunScriptLines(runner, world, text);
    }
    Json State() { return Run(R"({"do":"state"})").at(0)["state"]; }
};

} // namespace

TEST_F(DriverKeys, KeyCommandsPlayAndTheStateReadsCursorHistoryAndSigns) {
    EnterWithKeys(0);
    Json state = State();
    EXPECT_EQ(state["cursor"], nullptr);
    EXPECT_EQ(state["undo"], 0);
    EXPECT_EQ(state["signs"], Json::parse(R"([["open","open","open","open"],["open","open","open","open"],
                                               ["open","open","open","open"],["open","open","open","open"]])"));
    // On a fresh board the first arrow only brings up the cursor at [0,0], so the 2 lands there
    // although Right was pressed. Up then moves to [0,1], where the 1 is built and Ctrl+Z takes it
    // away again: one move is left to undo, one to redo, and the cursor stays put.
    const auto lines = Run(R"({"do":"key","key":"Right"}
{"do":"key","key":"2"}
{"do":"key","key":"Return"}
{"do":"key","key":"Up"}
{"do":"key","key":"1"}
{"do":"key","key":"Return"}
{"do":"key","key":"Z","ctrl":true})");
    for (const Json& line : lines) {
        EXPECT_TRUE(line["ok"]) << line.dump();
    }
    state = State();
    EXPECT_EQ(state["board"][0], Json::parse("[2,0,0,0]"));
    EXPECT_EQ(state["cursor"], Json::parse("[0,1]"));
    EXPECT_EQ(state["undo"], 1);
    EXPECT_EQ(state["redo"], 1);
    EXPECT_EQ(state["best"], Json::object());

    // 12.5 has an exact binary form, so the seconds can be compared as JSON without a tolerance.
    skyline::RecordStageRun(0, {12.5f, 16});
    EXPECT_EQ(State()["best"], Json::parse(R"({"0":{"seconds":12.5,"moves":16}})"));
}

TEST_F(DriverKeys, LinesWithoutASignReadNone) {
    EnterWithKeys(1); // 3 x 3 without clues
    EXPECT_EQ(State()["signs"], Json::parse(R"([["none","none","none"],["none","none","none"],
                                                ["none","none","none"],["none","none","none"]])"));
}

TEST_F(DriverKeys, TheStateShowsTheHintWhileItShows) {
    EnterWithKeys(0);
    const auto lines = Run(R"({"do":"key","key":"H"}
{"do":"state"})");
    const Json hint = lines.at(1)["state"]["hint"];
    // The fields below can be read only from an object, so anything else, such as null, has to end
    // the test here.
    ASSERT_TRUE(hint.is_object()) << hint.dump();
    const int row = hint["row"], col = hint["col"];
    // The hinted height is held against the known solution, so the test does not depend on which
    // cell the hint picks.
    EXPECT_EQ(hint["height"], board_testing::Solution4[row][col]);
    EXPECT_FALSE(hint["reason"].get<std::string>().empty());
}

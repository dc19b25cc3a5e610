// What the player's hand feels: one vibration for a move that makes a clash and one for the win,
// and none at all with the vibration setting off.
#include "game/board/game_director.h"

#include "play_scene.h"

#include "engine/device/handheld.h"
#include "engine/services/player_prefs.h"
#include "game/audio/prefs_key.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace skyline;
using board_testing::PlayScene;

namespace {

struct Vibration : PlayScene {
    // Places heights on stage 1 (3 x 3, no clues): {height, row, column} in turn.
    void Place(const std::vector<std::vector<int>>& moves) {
        for (const auto& move : moves) {
            Palette(move[0]);
            Tap(move[1], move[2]);
        }
    }
    int VibrationsDuring(const std::function<void()>& play) {
        const int before = engine::Handheld::VibrationCount();
        play();
        return engine::Handheld::VibrationCount() - before;
    }
};

} // namespace

TEST_F(Vibration, OnlyAMoveThatMakesAClashIsFelt) {
    Enter(1);
    struct Step {
        std::string what;
        std::vector<std::vector<int>> moves;
        int felt;
    };
    const std::vector<Step> steps = {
        {"a lone block", {{1, 0, 0}}, 0},
        {"a second 1 in its row", {{1, 0, 1}}, 1},
        {"a third 1 in the same row joins the clash", {{1, 0, 2}}, 1},
        {"one of them made a 2: still clashing, no new clash", {{2, 0, 2}}, 0},
        {"the clash undone by a 3", {{3, 0, 1}}, 0},
        {"a 2 under the 2 of the row above", {{2, 1, 2}}, 1},
    };
    for (const Step& step : steps) {
        EXPECT_EQ(VibrationsDuring([&] { Place(step.moves); }), step.felt) << step.what;
    }
}

TEST_F(Vibration, TheWinIsFeltOnceWithTheBuildEffect) {
    Enter(1);
    const int rows[3][3] = {{1, 2, 3}, {2, 3, 1}, {3, 1, 2}};
    for (int cell = 0; cell < 8; ++cell) {
        Place({{rows[cell / 3][cell % 3], cell / 3, cell % 3}});
    }
    EXPECT_EQ(VibrationsDuring([&] {
                  Place({{2, 2, 2}});
                  world.StepSeconds(1.4);
              }),
              0)
        << "not before the board is back at rest";
    EXPECT_EQ(VibrationsDuring([&] { world.StepSeconds(3.5); }), 1);
}

TEST_F(Vibration, WithTheSettingOffNothingIsFelt) {
    for (const int setting : {0, 2}) { // the settings window shows anything but 1 as off
        engine::PlayerPrefs::SetInt(PrefsKey::vibrate, setting);
        Enter(1);
        EXPECT_EQ(VibrationsDuring([&] {
                      Place({{1, 0, 0}, {1, 0, 1}, {1, 1, 0}, {2, 2, 2}});
                  }),
                  0)
            << setting;
    }
}

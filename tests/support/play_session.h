// Plays the real game as a player would, on any world that can step and tap: boots to the play
// scene of the first stage (not a first play, so no help window or guide gets in the way) and
// solves it through the top view, where no block hides another cell.
#pragma once

#include "content/game_content.h"
#include "engine/automation/script_runner.h"
#include "engine/automation/tap_target.h"
#include "engine/core/runtime.h"
#include "engine/input/pointer_queue.h"
#include "engine/services/player_prefs.h"
#include "engine/services/scratch_folder.h"
#include "engine/services/user_data.h"
#include "game/automation/game_screen_points.h"
#include "game/data/game_data_manager.h"
#include "game/flow/game_mgr.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <string>

namespace testing_support {

// The shipped table's first stage, 3 x 3, and its only solution ([row][column]).
inline constexpr std::array<std::array<int, 3>, 3> kFirstStageSolution{{{2, 3, 1}, {3, 1, 2}, {1, 2, 3}}};

class PlaySession {
public:
    PlaySession(engine::Runtime& runtime, engine::PointerQueue& pointer, std::function<void()> step)
        : _runtime(runtime), _pointer(pointer), _step(std::move(step)) {
        engine::SetUserDataDirectory(_home.Path());
        engine::PlayerPrefs::Reload();
        engine::PlayerPrefs::SetInt(std::string(skyline::GameDataManager::FirstKey), 1);
        skyline::content::RegisterGameContent(runtime, {});
        skyline::SetGameScreenPoints(_points);
    }
    ~PlaySession() {
        engine::SetUserDataDirectory(_previousHome);
        engine::PlayerPrefs::Reload();
    }

    // True once the play scene has run its first frame.
    bool BootToGame() {
        _runtime.Scenes().LoadSceneNow(skyline::content::BootScene);
        return StepUntil(
            [this] { return _runtime.Scenes().ActiveScene().Name() == skyline::GameMgr::GameScene; }, 3.0);
    }

    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) {
            _step();
        }
    }

    bool StepUntil(const std::function<bool()>& done, double seconds) {
        for (double waited = 0.0; waited < seconds; waited += 1.0 / 60.0) {
            _step();
            if (done()) {
                _step();
                return true;
            }
        }
        return false;
    }

    void Tap(const engine::automation::TapTarget& target, const std::string& what) {
        ASSERT_TRUE(target.point) << what << ": " << target.error;
        // As a finger lands: no movement that a drag would take for a turn of the board.
        _pointer.Land(*target.point);
        _step();
        _pointer.Up();
        Steps(2);
    }

    void ClickField(std::string_view type, std::string_view field) {
        Tap(engine::automation::FieldWidgetCentre(type, field), std::string(type) + "." + std::string(field));
    }

    // Fills the first stage with its solution through the top view; the victory then starts.
    void SolveFirstStage() {
        ClickField("PointDragRotateObject", "_topViewBtn");
        for (int row = 0; row < 3; ++row) {
            for (int col = 0; col < 3; ++col) {
                Tap(_points.cell(row, col), "cell " + std::to_string(row) + "," + std::to_string(col));
                Tap(_points.palette(kFirstStageSolution[row][col]), "a palette height");
            }
        }
    }

private:
    engine::Runtime& _runtime;
    engine::PointerQueue& _pointer;
    std::function<void()> _step;
    engine::testing_support::ScratchFolder _home;
    std::filesystem::path _previousHome = engine::UserDataDirectory();
    engine::automation::ScreenPoints _points;
};

} // namespace testing_support

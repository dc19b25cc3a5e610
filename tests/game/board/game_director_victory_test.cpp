// The victory: its timeline from the solving move, the city raised and stored row by row, the
// unlock, the win window leading to the next stage, and one whole stage played through the pointer.
#include "game/board/game_director.h"

#include "play_scene.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/services/player_prefs.h"
#include "game/data/best_stars.h"
#include "game/data/best_times.h"
#include "game/data/game_data_manager.h"
#include "game/ui/window_name.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace skyline;
using board_testing::PlayScene;
using engine::LogLevel;

namespace {

// Shared play-through for the victory tests: fill the board up to its last cell, note the time,
// call Solve, then step the world to a chosen moment of the timeline. cityCompleteAt gathers the
// game time of each city completion, so its size also tells how often that happened.
struct Victory : PlayScene {
    std::vector<double> cityCompleteAt;

    // Stage 1 (3 x 3, no clues) with every cell but [2, 2] filled: rows 123 / 231 / 31_.
    void EnterAlmostSolved() {
        Enter(1);
        FillAlmost();
    }
    // The same on the play scene as it stands (after a Reload, say).
    void FillAlmost() {
        // The listener goes on after the scene is entered or reloaded, and it is added anew on
        // each call. Calling this twice on the same scene would record one completion twice.
        GameMgr::Instance()->OnCreateCityComplete.Add(
            [this] { cityCompleteAt.push_back(engine::Time::GameTime()); });
        const int rows[3][3] = {{1, 2, 3}, {2, 3, 1}, {3, 1, 2}};
        // Cells are counted row by row: cell 5 is row 5 / 3 = 1, column 5 % 3 = 2, height 1. The
        // loop stops before cell 8, which is left for Solve.
        for (int cell = 0; cell < 8; ++cell) {
            Palette(rows[cell / 3][cell % 3]);
            Tap(cell / 3, cell % 3);
        }
    }
    // A 2 completes both row 3 1 2 and column 3 1 2. The stage has no clues, so unique heights are
    // enough to win.
    void Solve() {
        Palette(2);
        Tap(2, 2);
    }

    // Finds the first play of the clip. The -1 for a clip that was not played lies before any
    // solving time, so the timing checks fail on it instead of passing by chance.
    [[nodiscard]] double SoundAt(const std::string& clip) {
        for (const auto& play : heard.Mixer().Plays()) {
            if (play.clip == clip) {
                return play.time;
            }
        }
        return -1.0;
    }
    static GameDataManager* Data() { return GameDataManager::Instance(); }
};

// The world moves in whole frames, so an event due between two frames shows up at the next one.
// One frame is therefore the tolerance, with a little added for rounding.
constexpr double Frame = engine::HeadlessWorld::kDefaultDelta + 1e-6;

// CityPath(2, 0) gives Prefabs/Building/Candy/2/Candy_building2_0: the height picks the folder and
// stands in the name, and the pick comes last.
std::string CityPath(int height, int pick) {
    const std::string h = std::to_string(height);
    return "Prefabs/Building/Candy/" + h + "/Candy_building" + h + "_" + std::to_string(pick);
}

} // namespace

TEST_F(Victory, EffectAndHitAtOneAndAHalfCityAtThreeAndAHalfWindowAndRibbonAtFourThirtyNine) {
    EnterAlmostSolved();
    const double solved = engine::Time::GameTime();
    Solve();
    // 4.2 seconds falls between the city at 3.5 and the window at 4.39, so the city must stand
    // while the window is still closed. The next half second carries the run to 4.7, past both the
    // ribbon and the window.
    world.StepSeconds(4.2);
    EXPECT_TRUE(director->IsCityBuilt());
    EXPECT_EQ(Window(WindowName::WinSettleWindow), nullptr);
    world.StepSeconds(0.5);

    ASSERT_TRUE(effect->ActiveSelf());
    EXPECT_NEAR(effect->GetComponent<board_testing::EnableStamp>()->at - solved, 1.5, Frame);
    EXPECT_NEAR(SoundAt("Hit") - solved, 1.5, Frame);
    ASSERT_EQ(cityCompleteAt.size(), 1u);
    EXPECT_NEAR(cityCompleteAt[0] - solved, 3.5, Frame);
    EXPECT_NEAR(SoundAt("Ribbon") - solved, 4.39, Frame);
    ASSERT_NE(Window(WindowName::WinSettleWindow), nullptr);
    EXPECT_NEAR(Window(WindowName::WinSettleWindow)->openedAt - solved, 4.39, Frame);
}

TEST_F(Victory, AThreeByThreeCityIsStoredRowByRowAndTheNextStageUnlockedOnce) {
    engine::LogCapture log;
    EnterAlmostSolved();
    Solve();
    // Just past the 3.5 seconds at which the city is complete, and well before the win window
    // opens.
    world.StepSeconds(3.6);

    ASSERT_TRUE(director->IsCityBuilt());
    const std::vector<std::string> expected = {CityPath(1, 0), CityPath(2, 0), CityPath(3, 0),
                                               CityPath(2, 0), CityPath(3, 0), CityPath(1, 0),
                                               CityPath(3, 0), CityPath(1, 0), CityPath(2, 0)};
    EXPECT_EQ(Data()->GetStageStoredData(1), expected);
    // Solving stage 1 unlocks index 2, the stage after it.
    EXPECT_EQ(Data()->UnLockedStage(), 2);
    EXPECT_EQ(log.CountContaining(LogLevel::Info, "SDK: level completed 1"), 1);

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            SCOPED_TRACE(std::to_string(row) + std::to_string(column));
            const std::vector<engine::GameObject*> city = CityBuildings(row, column);
            ASSERT_EQ(city.size(), 1u);
            const int h = Height(row, column);
            EXPECT_EQ(city[0]->Name(), "Candy_building" + std::to_string(h) + "_0(Clone)");
            // The plain block is hidden, not handed back: the slot keeps its Building, so Height
            // still reads the solved board.
            EXPECT_FALSE(At(row, column)->Building->GetGameObject()->ActiveSelf());
        }
    }
    EXPECT_FALSE(hud->ActiveSelf());
    EXPECT_FALSE(palette->GetGameObject()->ActiveSelf());
}

TEST_F(Victory, EachStoredPathNamesTheBuildingPickedForItsCell) {
    // Set before the stage is entered, so that the scene is built with three buildings per height.
    // The fixed seed below makes the picks the same on each run.
    buildingsPerHeight = 3;
    engine::Random::InitState(7);
    EnterAlmostSolved();
    Solve();
    world.StepSeconds(3.6);

    const auto stored = Data()->GetStageStoredData(1);
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->size(), 9u);
    std::vector<bool> picked(3, false);
    for (int cell = 0; cell < 9; ++cell) {
        const std::vector<engine::GameObject*> city = CityBuildings(cell / 3, cell % 3);
        ASSERT_EQ(city.size(), 1u);
        const std::string& path = (*stored)[static_cast<size_t>(cell)];
        // The part of the path after its last slash, with (Clone) added, must be the name of the
        // object standing on that cell. This ties each stored entry to its own cell, not just to
        // the right height.
        EXPECT_EQ(city[0]->Name(), path.substr(path.rfind('/') + 1) + "(Clone)");
        // The path ends in the pick, which is a single digit here because picks run from 0 to 2.
        picked[static_cast<size_t>(path.back() - '0')] = true;
    }
    EXPECT_EQ(picked, std::vector<bool>(3, true)) << "nine picks from three never all land on one";
}

TEST_F(Victory, AHeightWithoutBuildingsKeepsItsPlainBlocksAndStoresEmptyEntries) {
    missingHeight = 3;
    engine::ScopedQuietLog quiet;
    engine::LogCapture log;
    EnterAlmostSolved();
    Solve();
    world.StepSeconds(3.6);

    EXPECT_EQ(log.CountContaining(LogLevel::Error, "Prefabs/Building/Candy/3/ holds no building template"),
              3);
    const auto stored = Data()->GetStageStoredData(1);
    ASSERT_TRUE(stored);
    // Height 3 stands on [0, 2], [1, 1] and [2, 0], so entries 2, 4 and 6 are empty strings. They
    // are kept in the list so that entry i still belongs to cell i; dropping them would shift the
    // later ones.
    EXPECT_EQ(*stored, (std::vector<std::string>{CityPath(1, 0), CityPath(2, 0), "", CityPath(2, 0), "",
                                                 CityPath(1, 0), "", CityPath(1, 0), CityPath(2, 0)}));
    EXPECT_TRUE(At(0, 2)->Building->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(CityBuildings(0, 2).empty());
}

TEST_F(Victory, FromTheSolvingMoveUntilTheCityStandsTheBoardTakesNoMove) {
    struct Case {
        const char* name;
        double after; // seconds after the solving move
        std::function<void(Victory&)> move;
    };
    // The delays sample two stretches of the timeline: 0.8 falls before the effect at 1.5, and 2.0
    // falls after it but before the city at 3.5.
    const std::vector<Case> cases = {
        {"undo while the settle view waits", 0.8, [](Victory& v) { v.director->Undo(); }},
        {"redo while the settle view waits", 0.8, [](Victory& v) { v.director->Redo(); }},
        {"the clear button as the effect plays", 2.0,
         [](Victory& v) { v.director->_clearBtn->OnClick().Invoke(); }},
        {"palette 0 on a selected cell", 2.0,
         [](Victory& v) {
             v.Tap(1, 1);
             v.Palette(0);
         }},
        {"a new placement", 2.0,
         [](Victory& v) {
             v.Palette(1);
             v.Tap(0, 0);
         }},
        {"Backspace's emptying", 2.0, [](Victory& v) { v.director->EmptySlot(2, 2); }},
        {"a forced win", 0.8, [](Victory& v) { v.director->ForceWin(); }},
        {"a hint", 0.8, [](Victory& v) { EXPECT_FALSE(v.director->ShowHint()); }},
    };
    const std::vector<std::string> solved = {CityPath(1, 0), CityPath(2, 0), CityPath(3, 0),
                                             CityPath(2, 0), CityPath(3, 0), CityPath(1, 0),
                                             CityPath(3, 0), CityPath(1, 0), CityPath(2, 0)};
    Enter(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removed before the reload, so the stored city compared further down can only come from
        // this case's own win.
        engine::PlayerPrefs::DeleteKey("1"); // the city of the case before
        Reload();
        engine::LogCapture log;
        FillAlmost();
        Solve();
        // Read after the solving move, so that move is counted in and the interfering call must
        // leave the number as it is.
        const std::size_t undos = director->UndoCount();
        world.StepSeconds(c.after);
        c.move(*this);
        // These cells are the ones the cases aim at: palette 0 and the clear button would empty
        // [1, 1], the new placement would hit [0, 0], and undo or EmptySlot would take the 2 from
        // [2, 2].
        EXPECT_EQ(Height(1, 1), 3);
        EXPECT_EQ(Height(0, 0), 1);
        EXPECT_EQ(Height(2, 2), 2);
        EXPECT_EQ(director->UndoCount(), undos);
        world.StepSeconds(4.0);
        // A second completion would mean that the move, a forced win above all, had started
        // another victory on top of the running one.
        EXPECT_EQ(cityCompleteAt.size(), 1u);
        EXPECT_EQ(Data()->GetStageStoredData(1), solved);
        EXPECT_EQ(log.Count(LogLevel::Error), 0);
        // The list belongs to the fixture and outlives a Reload, so it is emptied by hand for the
        // next case.
        cityCompleteAt.clear();
    }
}

TEST_F(Victory, TheSolvingMoveIsKeptInTheHistoryAndTheHudStandsDown) {
    EnterAlmostSolved();
    engine::GameObject* buttons = engine::CreateGameObject("HistoryButtons");
    director->_undoBtn = buttons->AddComponent<engine::Button>();
    int solvedEvents = 0;
    GameMgr::Instance()->OnBoardSolved.Add([&] { ++solvedEvents; });
    const std::size_t undos = director->UndoCount();
    Solve();
    EXPECT_EQ(director->UndoCount(), undos + 1) << "the solving move is a move like any other";
    EXPECT_TRUE(director->IsSolved());
    EXPECT_EQ(solvedEvents, 1);
    EXPECT_FALSE(director->_clearBtn->Interactable());
    EXPECT_FALSE(director->_undoBtn->Interactable());
    // Button 0, which empties a cell, has to be disabled along with the three heights.
    for (int h = 0; h <= 3; ++h) {
        EXPECT_FALSE(Button(h)->_button->Interactable()) << "palette " << h;
    }
}

TEST_F(Victory, ABoardThatIsNotSolvedWhenItComesToRestBuildsNoCity) {
    engine::ScopedQuietLog quiet;
    engine::LogCapture log;
    Enter(1);
    Palette(1);
    Tap(0, 0);
    // Called directly with a single block on the board, so the return to rest happens without any
    // solving move. The victory must then stop at one error and leave city, unlock and best run
    // unstored.
    drager->Recovery(); // a recovery the board did not earn
    world.StepSeconds(5.0);
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "without being solved; no city is built"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(cityCompleteAt.empty());
    EXPECT_FALSE(director->IsCityBuilt());
    EXPECT_FALSE(Data()->GetStageStoredData(1).has_value());
    EXPECT_EQ(Data()->UnLockedStage(), 0);
    EXPECT_FALSE(GetBestRun(1).has_value());
}

TEST_F(Victory, TheCityItsUnlockAndTheBestRunAreSavedTogetherInOneSave) {
    struct Saved {
        bool city, unlock, best;
    };
    std::vector<Saved> saves;
    // Takes a picture at the moment of each save of which of the three results are in the
    // preferences. Looking only at the end would not show a save that held the city without its
    // unlock.
    engine::PlayerPrefs::SetSavedListener([&saves] {
        saves.push_back({!engine::PlayerPrefs::GetString("1").empty(),
                         engine::PlayerPrefs::GetInt("UnLockedStage") == 2, GetBestRun(1).has_value()});
    });
    EnterAlmostSolved();
    Solve();
    world.StepSeconds(4.5);
    // The listener refers to the local list, so it is taken off before that list goes out of
    // scope.
    engine::PlayerPrefs::SetSavedListener({});
    const auto withCity = std::count_if(saves.begin(), saves.end(), [](const Saved& s) { return s.city; });
    // Without this the loop below could pass on saves that hold none of the three results.
    EXPECT_GE(withCity, 1);
    for (const Saved& save : saves) {
        EXPECT_EQ(save.city, save.unlock) << "a save with the city holds its unlock, and no other does";
        EXPECT_EQ(save.city, save.best) << "a save with the city holds its best run, and no other does";
    }
}

TEST_F(Victory, AQuitBeforeTheCityStandsStoresTheSolveFirst) {
    EnterAlmostSolved();
    Solve();
    // The effect has played but the city is not due until 3.5, so nothing but the quit itself can
    // have stored the solve.
    world.StepSeconds(2.0);
    ASSERT_FALSE(director->IsCityBuilt());
    world.GetRuntime().Quit(); // the window closed, the quit window, a SIGTERM
    // Compares what was really saved with the preferences in memory, since a value that was set
    // but not saved would be lost with the process.
    const engine::PreferenceStore saved = SavedPrefs();
    EXPECT_EQ(saved.GetString("1"), engine::PlayerPrefs::GetString("1"));
    EXPECT_EQ(Data()->GetStageStoredData(1)->size(), 9u);
    EXPECT_EQ(saved.GetInt("UnLockedStage"), 2);
    EXPECT_TRUE(saved.HasKey(BestSecondsKey(1)));
    EXPECT_TRUE(saved.HasKey(BestMovesKey(1)));
    world.StepSeconds(2.0);
    EXPECT_TRUE(director->IsCityBuilt()) << "a run that goes on after all raises the city it stored";
    // Still nine entries: raising the city after the quit must not append a second set to the
    // stored one.
    EXPECT_EQ(Data()->GetStageStoredData(1)->size(), 9u);
}

TEST_F(Victory, ClosingTheWinWindowPlaysTheNextStageAndAfterTheLastTheFirst) {
    engine::ScopedQuietLog quiet; // stage 2 has no clue lists
    EnterAlmostSolved();
    Solve();
    world.StepSeconds(4.5);
    const int loads = gameLoads;
    Window(WindowName::WinSettleWindow)->_closeBtn->OnClick().Invoke();
    world.Step();
    EXPECT_EQ(Data()->StageIndex(), 2);
    EXPECT_EQ(gameLoads, loads + 1);

    // Stage 3 is the table's last.
    engine::PlayerPrefs::SetInt("PlayingStage", 3);
    // Loads the scene again so that the stage set above is the one played. This is one of the
    // three loads counted below, next to the two made by closing a win window.
    Reload();
    director->ForceWin();
    world.StepSeconds(4.5);
    Window(WindowName::WinSettleWindow)->_closeBtn->OnClick().Invoke();
    world.Step();
    EXPECT_EQ(Data()->StageIndex(), 0);
    EXPECT_EQ(gameLoads, loads + 3);
    // The forced win on this stage is expected to store height 3 for each of its nine cells, with
    // no regard to unique rows.
    EXPECT_EQ(Data()->GetStageStoredData(3), std::vector<std::string>(9, CityPath(3, 0)));
}

TEST_F(Victory, AWholeFourByFourStagePlayedThroughThePointerEndsInItsStoredCity) {
    Enter(0);
    world.Step(); // the buttons made at the first frame are laid out at the next frame's UI pass
    const auto screenOf = [this](glm::vec3 worldPoint) {
        return glm::vec2(camera->WorldToScreenPoint(worldPoint));
    };
    // Corners 0 and 2 are opposite each other, so half their sum is the middle of the widget,
    // where the pointer is put down.
    const auto centreOf = [](engine::Component* widget) {
        const auto corners = engine::RequireRectTransform(*widget->GetGameObject())->GetWorldCorners();
        return (corners[0] + corners[2]) * 0.5f;
    };
    const auto tapCell = [&](int row, int column) {
        world.Tap(screenOf(At(row, column)->GetTransform()->TransformPoint({0, 0.5f, 0})));
    };
    const auto tapPalette = [&](int height) { world.Tap(centreOf(Button(height))); };

    // A wrong start, undone with the clear button.
    int clicks = 0;
    Button(1)->_button->OnClick().Add([&] { ++clicks; });
    int events = 0;
    GameMgr::Instance()->OnPlaceClickEvent.Add([&](int) { ++events; });
    tapPalette(1);
    tapCell(0, 0);
    ASSERT_EQ(Height(0, 0), 1);
    world.Tap(centreOf(director->_clearBtn.Get()));
    ASSERT_EQ(Height(0, 0), 0);

    // Height first on even cells, slot first on odd ones.
    for (int cell = 0; cell < 16; ++cell) {
        const int row = cell / 4;
        const int column = cell % 4;
        const int height = board_testing::Solution4[static_cast<size_t>(row)][static_cast<size_t>(column)];
        // Both orders of a move get covered: cell 4 chooses the height and then the slot, cell 5
        // the slot and then the height. Cell 15 is odd, so the solving move ends on a palette tap.
        if (cell % 2 == 0) {
            tapPalette(height);
            tapCell(row, column);
        } else {
            tapCell(row, column);
            tapPalette(height);
        }
        ASSERT_EQ(Height(row, column), height) << "cell [" << row << ", " << column << "]";
    }
    // Checked before time moves on: the board must start its way back with the solving tap itself.
    EXPECT_TRUE(drager->IsRecovering());
    world.StepSeconds(4.5);

    std::vector<std::string> expected;
    for (const auto& rowHeights : board_testing::Solution4) {
        for (const int h : rowHeights) {
            expected.push_back(CityPath(h, 0));
        }
    }
    EXPECT_EQ(Data()->GetStageStoredData(0), expected);
    EXPECT_EQ(Data()->UnLockedStage(), 1);
    EXPECT_TRUE(skyline::WindowManager::Instance()->IsWindowOpen(WindowName::WinSettleWindow));
}

TEST_F(Victory, TheStarsCountTheHintsAndClashesOfTheSolveAndTheStageKeepsItsBest) {
    // One hint with one clash costs a star, as do two clashes, while a hint with two clashes costs
    // two. The best value is the highest reached so far, so it stays at 2 after the second case
    // and at 3 after the last.
    struct Case {
        const char* slips; // before the last move: h shows a hint, c puts a clashing 1 or 3 into [3, 3]
        int stars;
        int best;
    };
    // Stage 0 played four times in turn, so the best carries from case to case.
    const Case cases[] = {
        {"hc", 2, 2},
        {"hcc", 1, 2}, // a worse solve keeps the best
        {"", 3, 3},
        {"cc", 2, 3},
    };
    Enter(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slips);
        for (int cell = 0; cell < 15; ++cell) {
            Palette(board_testing::Solution4[cell / 4][cell % 4]);
            Tap(cell / 4, cell % 4);
        }
        int clashes = 0;
        for (const char* slip = c.slips; *slip; ++slip) {
            if (*slip == 'h') {
                ASSERT_TRUE(director->ShowHint());
            } else {
                // Row 3 already holds 1, 2 and 3, so either height clashes there. Alternating them
                // makes the second slip a real change of the cell and not a repeat of the same
                // height.
                Palette(clashes++ % 2 == 0 ? 1 : 3);
                Tap(3, 3);
            }
        }
        // The 4 replaces whatever the slips left in [3, 3] and solves the board.
        Palette(4);
        Tap(3, 3);
        world.StepSeconds(4.6);
        EXPECT_EQ(director->SolveStars(), c.stars);
        EXPECT_EQ(GetBestStars(0), c.best);
        ASSERT_NE(Window(WindowName::WinSettleWindow), nullptr);
        // Starts the same stage again with an empty board, while the stored best is carried over
        // into the next case.
        Reload();
    }
}

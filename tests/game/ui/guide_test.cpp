// The first-play guide: which events move it on at each step, which pointer shows, and that a
// finished guide clears the first-play flag so the next play shows none.
#include "game/ui/guide.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/physics/raycast_hit.h"
#include "engine/services/player_prefs.h"
#include "engine/services/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/board/place_building_wrapper.h"
#include "game/board/place_mgr.h"
#include "game/data/data_manager_world.h"
#include "game/data/game_data_manager.h"
#include "game/flow/game_mgr.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using skyline::GameDataManager;
using skyline::GameMgr;
using skyline::Guide;

// What the player does, as the guide hears it: a palette height, a tap that hit something, a drag
// that turned the board, the move that solved it.
struct Action {
    // Inside Action these names are the enumerators; outside it the bare names Place, Tap, Turn
    // and Solve mean the helpers below, so a case can list its actions as {Place(3), Tap, Turn}.
    enum Kind { Place, Tap, Turn, Solve } kind;
    // Read for Place alone; the other kinds leave it at 0.
    int height = 0;
};
constexpr Action Place(int height) { return {Action::Place, height}; }
constexpr Action Tap{Action::Tap};
constexpr Action Turn{Action::Turn};
constexpr Action Solve{Action::Solve};

// Holds the scene recipe and pointers into the scene built last. Each load runs the recipe again
// and overwrites guide and pointers, so a value copied from them before Replay() must not be used
// after it.
struct GuideWorld : testing_support::DataManagerWorld {
    Guide* guide = nullptr;
    std::array<engine::GameObject*, 3> pointers{};
    // The recipe reads this while the scene loads, so a test has to set it before Play().
    bool withPalette = false;

    GuideWorld() {
        scenes.RegisterScene("Play", [this](engine::Scene& s) {
            s.CreateGameObject("GameMgr")->AddComponent<GameMgr>();
            guide = s.CreateGameObject("Guide")->AddComponent<Guide>();
            for (int i = 0; i < 3; ++i) {
                pointers[i] = s.CreateGameObject("Pointer" + std::to_string(i + 1));
                // Hidden from the start, so a pointer that shows later was switched on by the
                // guide and not left on by the setup.
                pointers[i]->SetActive(false);
            }
            guide->_placeBtnGuider = pointers[0];
            guide->_slotGuider = pointers[1];
            guide->_freeViewGuider = pointers[2];
            if (withPalette) {
                auto* palette = s.CreateGameObject("PlaceMgr")->AddComponent<skyline::PlaceMgr>();
                palette->_buildingWrapper = ButtonTemplate();
                palette->_wrapperRoot = s.CreateGameObject("Palette")->GetTransform();
            }
        });
    }

    // The stage table's boards are 2 x 2: the palette offers heights 0 to 2 only.
    void Play(bool firstPlay) {
        // Only the "not first" case writes the flag. A first play relies on the flag never having
        // been stored, which is also how a new player starts.
        if (!firstPlay) {
            GameDataManager::isFirst(false);
        }
        BootWithStages(1);
        Replay();
    }

    // Loads the scene from its recipe again and gives the new components one frame, so that the
    // guide has chosen its first step before a test acts or checks.
    void Replay() {
        scenes.LoadSceneNow("Play");
        world.Step();
    }

    // Raises the game's own events directly, so the guide can be driven without buttons, rays or a
    // real board. The manager is looked up on every call because a replay creates a new one.
    void Do(const Action& action) {
        GameMgr* game = GameMgr::Instance();
        switch (action.kind) {
        case Action::Place:
            game->OnPlaceClickEvent.Invoke(action.height);
            break;
        case Action::Tap:
            // An empty hit is enough: the cases expect a tap to count whatever it struck.
            game->OnObjectClickEvent.Invoke(engine::RaycastHit{});
            break;
        case Action::Turn:
            game->OnViewChanged.Invoke();
            break;
        case Action::Solve:
            game->OnBoardSolved.Invoke();
            break;
        }
    }

    // 1 to 3 for the one pointer that shows, 0 for none; -1 when more than one shows.
    [[nodiscard]] int ShownPointer() const {
        int shown = 0;
        for (int i = 0; i < 3; ++i) {
            if (pointers[i]->ActiveSelf()) {
                // With pointers 1 and 2 both on, shown goes 0, 1, -1; a third one keeps it at -1,
                // since only 0 can turn into a pointer's number. Two pointers at once can
                // therefore never pass for one.
                shown = shown == 0 ? i + 1 : -1;
            }
        }
        return shown;
    }

    // Built in the template store and not in the play scene, so the template itself is no part of
    // the palette that the test clicks through.
    static engine::GameObject* ButtonTemplate() {
        engine::Scene& store = engine::Resources::TemplateStore();
        engine::GameObject* root = store.CreateGameObject("PlaceBuilding");
        auto* wrapper = root->AddComponent<skyline::PlaceBuildingWrapper>();
        wrapper->_button = root->AddComponent<engine::Button>();
        wrapper->_nameText =
            store.CreateGameObject("Name", root->GetTransform())->AddComponent<engine::Text>();
        wrapper->_selectedImg =
            store.CreateGameObject("Selected", root->GetTransform())->AddComponent<engine::Image>();
        wrapper->_tipImg = store.CreateGameObject("Tip", root->GetTransform())->AddComponent<engine::Image>();
        return root;
    }
};

struct GuideCase {
    const char* name;
    bool firstPlay;
    std::vector<Action> actions;
    int step;        // CurrentStep() afterwards
    int pointer;     // the pointer shown afterwards
    bool stillFirst; // the first-play flag afterwards
};

// Joins the world with the parameter, so every case gets a fresh world with nothing carried over
// from the case before.
class GuideSteps : public GuideWorld, public ::testing::WithParamInterface<GuideCase> {};

TEST_P(GuideSteps, MoveOnOnlyOnTheirOwnAction) {
    const GuideCase& c = GetParam();
    Play(c.firstPlay);
    for (const Action& action : c.actions) {
        Do(action);
    }
    EXPECT_EQ(guide->CurrentStep(), c.step);
    EXPECT_EQ(ShownPointer(), c.pointer);
    EXPECT_EQ(GameDataManager::isFirst(), c.stillFirst);
    // The stored number runs the other way round from isFirst(): missing or 0 means the first play
    // is still to come, anything else that it is over. The default of 0 makes an unwritten key
    // count as a first play.
    EXPECT_EQ(SavedPrefs().GetInt("first", 0) == 0, c.stillFirst) << "the flag was not saved at once";
}

// Each name becomes part of a test name, so it must be unique and hold letters, digits or
// underscores only. In the last case the board is solved during step two: the tap still moves the
// guide to step three, but the solve is remembered and no pointer shows.
INSTANTIATE_TEST_SUITE_P(
    Cases, GuideSteps,
    ::testing::Values(
        GuideCase{"NotAFirstPlayNothingShowsWhateverHappens", false, {Place(3), Tap, Turn}, 0, 0, false},
        GuideCase{"FirstPlayStartsAtTheHeightThreePointer", true, {}, 1, 1, true},
        GuideCase{"StepOneIgnoresOtherHeights", true, {Place(0), Place(1), Place(2), Place(4)}, 1, 1, true},
        GuideCase{"StepOneIgnoresTapsAndTurns", true, {Tap, Turn}, 1, 1, true},
        GuideCase{"HeightThreeLeadsToTheBoard", true, {Place(2), Place(3)}, 2, 2, true},
        GuideCase{"StepTwoNoLongerHearsThePalette", true, {Place(3), Place(1), Place(3)}, 2, 2, true},
        GuideCase{"StepTwoIgnoresTurns", true, {Place(3), Turn}, 2, 2, true},
        GuideCase{"AnyTapLeadsToTheView", true, {Place(3), Tap}, 3, 3, true},
        GuideCase{"StepThreeIgnoresHeightsAndTaps", true, {Place(3), Tap, Place(3), Tap}, 3, 3, true},
        GuideCase{"TurningTheViewFinishesAndClearsTheFlag", true, {Place(3), Tap, Turn}, 0, 0, false},
        GuideCase{
            "AFinishedGuideHearsNothingMore", true, {Place(3), Tap, Turn, Place(3), Tap, Turn}, 0, 0, false},
        GuideCase{"ASolvedBoardHidesTheTurnBubble", true, {Place(3), Tap, Solve}, 3, 0, true},
        GuideCase{"ATurnAfterTheSolveStillFinishes", true, {Place(3), Tap, Solve, Turn}, 0, 0, false},
        GuideCase{"ASolvedBoardShowsNoLaterPointer", true, {Place(3), Solve, Tap}, 3, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Progress within the guide is not kept: leaving at step three starts again at step one. Only the
// turn that ends the guide carries over to the next play.
TEST_F(GuideWorld, AFinishedGuideIsAbsentOnTheNextPlayAndAnUnfinishedOneStartsOver) {
    Play(true);
    Do(Place(3));
    Do(Tap);
    Replay(); // left before the last step
    EXPECT_EQ(guide->CurrentStep(), 1);
    EXPECT_EQ(ShownPointer(), 1);

    Do(Place(3));
    Do(Tap);
    Do(Turn);
    Replay();
    EXPECT_EQ(guide->CurrentStep(), 0);
    EXPECT_EQ(ShownPointer(), 0);
    // The very action that would move a running guide from step one to two; here it must bring up
    // nothing.
    Do(Place(3));
    EXPECT_EQ(ShownPointer(), 0);
}

TEST_F(GuideWorld, OnAStageWhosePaletteHasNoHeightThreeItStaysAtStepOne) {
    withPalette = true;
    engine::ScopedQuietLog quiet; // the palette has no pictures for its buttons
    Play(true);
    std::vector<int> heard;
    // Records what the buttons really send, so the test can tell a guide that ignored its height
    // from a palette that never offered it.
    GameMgr::Instance()->OnPlaceClickEvent.Add([&](int height) { heard.push_back(height); });
    for (const auto& button : skyline::PlaceMgr::Instance()->Wrappers()) {
        button->_button->OnClick().Invoke();
    }
    Do(Tap);
    Do(Turn);
    // Three clicks gave 0, 1 and 2 and no 3, the one height that step one waits for; the tap and
    // the turn do not help it along either.
    EXPECT_EQ(heard, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(guide->CurrentStep(), 1);
    EXPECT_EQ(ShownPointer(), 1);
}

} // namespace

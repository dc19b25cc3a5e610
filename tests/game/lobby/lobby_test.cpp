/*
 * Drives the lobby through its buttons, keys and swipes and checks the row of stage previews
 * behind them. EnterLobby takes the number of stages, how many are solved, the stage being played
 * and, if wanted, stored cities by stage; it builds the scene from saved preferences, so records
 * and cities have to be in place before it is called. Focus is the shared state: it decides the
 * texts, the arrows, the stage that Play starts and the goal of the camera slide, and the camera's
 * position in turn decides which previews are active. The later tests put the daily row in place
 * of the table's.
 */
#include "game/lobby/lobby.h"

#include "engine/core/log.h"
#include "engine/input/screen.h"
#include "engine/services/player_prefs.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_place.h"
#include "game/data/best_stars.h"
#include "game/data/best_times.h"
#include "game/data/daily_record.h"
#include "game/flow/block_maker.h"
#include "game/lobby/lobby_keys.h"
#include "game/lobby/lobby_world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::LogLevel;
using lobby_testing::CameraStartX;
using lobby_testing::LobbyInterval;

using lobby_testing::LobbyWorld;

struct LobbyTest : LobbyWorld, ::testing::Test {};

using Indices = std::vector<int>;

// The row holds the solved stages plus the first unsolved one, which carries the lock. Three of
// five solved gives 3 + 1 = 4 previews with number 3 locked; with all three of three solved there
// is none to add and no lock. Texts count from 1, so focus 3 reads "Level 4". An arrow is hidden
// where the row ends on its side.
TEST(LobbyRow, FollowsTheUnlockFrontier) {
    struct Case {
        const char* name;
        int stages;
        int unlocked;
        int playing;
        int previews;
        Indices locked;
        bool lastShown;
        bool nextShown;
        const char* level;
    };
    for (const Case& c : {
             Case{"fresh install", 5, 0, 0, 1, {0}, false, false, "Level 1"},
             Case{"every stage solved", 3, 3, 1, 3, {}, true, true, "Level 2"},
             Case{"three of five solved", 5, 3, 3, 4, {3}, true, false, "Level 4"},
         }) {
        SCOPED_TRACE(c.name);
        // A new world for each case, so no saved progress carries over into the next.
        LobbyWorld world;
        skyline::Lobby* lobby = world.EnterLobby(c.stages, c.unlocked, c.playing);
        ASSERT_EQ(lobby->PreviewCount(), c.previews);
        EXPECT_EQ(lobby->LockedPreviews(), c.locked);
        for (int i = 0; i < c.previews; ++i) {
            EXPECT_FLOAT_EQ(world.Preview(i).GetTransform()->LocalPosition().x, LobbyInterval * float(i));
            EXPECT_EQ(world.Preview(i).GetTransform()->Parent(), lobby->_previewItemRoot.Get());
        }
        EXPECT_EQ(lobby->Focus(), c.playing);
        EXPECT_EQ(LobbyWorld::Shown(lobby->_lastBtn), c.lastShown);
        EXPECT_EQ(LobbyWorld::Shown(lobby->_nextBtn), c.nextShown);
        EXPECT_EQ(lobby->_stagetext->GetText(), c.level);
    }
}

TEST_F(LobbyTest, TheCameraSlidesFromWhereTheSceneLeftItToThePlayingStage) {
    skyline::Lobby* lobby = EnterLobby(5, 3, 2);
    EXPECT_EQ(lobby->Focus(), 2);
    EXPECT_EQ(lobby->_ThemeText->GetText(), "N");
    EXPECT_FLOAT_EQ(CameraX(), CameraStartX) << "the slide starts on the next frame";
    // Half of the 0.5 s slide. OutQuad is fast at first: at half the time it has covered 1 - 0.5 x
    // 0.5 = 0.75 of the way, so a linear slide would fail here at 0.5.
    world.StepSeconds(0.25);
    const float goal = 2 * LobbyInterval;
    const float progress = (CameraX() - CameraStartX) / (goal - CameraStartX);
    EXPECT_NEAR(progress, engine::Evaluate(engine::Ease::OutQuad, 0.25f / 0.5f), 0.05f);
    world.StepSeconds(0.25);
    EXPECT_FLOAT_EQ(CameraX(), goal);
    EXPECT_EQ(engine::ActiveTweenCount(), 0);
}

TEST_F(LobbyTest, ArrowButtonsMoveTheFocusWithinTheRowAndCutTheEarlierSlide) {
    skyline::Lobby* lobby = EnterLobby(5, 2, 0);
    // Invoke() runs the click handlers even though this button is hidden at the first preview, so
    // the handler itself has to hold the limit. The press past the locked preview further down
    // tests the other end the same way.
    lobby->_lastBtn->OnClick().Invoke();
    EXPECT_EQ(lobby->Focus(), 0) << "no preview before the first";
    lobby->_nextBtn->OnClick().Invoke();
    lobby->_nextBtn->OnClick().Invoke();
    EXPECT_EQ(lobby->Focus(), 2);
    // Without the kill, two slides would pull the camera towards different goals in the same
    // frame.
    EXPECT_EQ(engine::ActiveTweenCount(), 1) << "each focus kills the slide before it";
    EXPECT_FALSE(Shown(lobby->_nextBtn));
    EXPECT_TRUE(Shown(lobby->_lastBtn));
    EXPECT_EQ(lobby->_stagetext->GetText(), "Level 3");
    lobby->_nextBtn->OnClick().Invoke();
    EXPECT_EQ(lobby->Focus(), 2) << "no preview after the locked one";
    world.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(CameraX(), 2 * LobbyInterval);
}

// The lock is a mark on the preview and not a barrier: the first unsolved stage is exactly the one
// a player needs to start next.
TEST_F(LobbyTest, PlayStartsTheStageInFocusEvenWhenItIsLocked) {
    skyline::Lobby* lobby = EnterLobby(5, 3, 0);
    for (int i = 0; i < 3; ++i) {
        lobby->_nextBtn->OnClick().Invoke();
    }
    ASSERT_EQ(lobby->LockedPreviews(), Indices{3});
    lobby->_playBtn->OnClick().Invoke();
    // The scene changes with the step. The stage number has to be stored by then, since the play
    // scene is entered without being handed one.
    world.Step();
    EXPECT_EQ(scenes.ActiveScene().Name(), "Game");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PlayingStage"), 3);
    EXPECT_EQ(SavedPrefs().GetInt("PlayingStage"), 3) << "the choice is saved before the scene changes";
}

// Presses at x 500, holds for `heldFrames` frames of 0.125 s (the press frame included) and
// releases `dx` pixels further along.
void Swipe(engine::HeadlessWorld& world, float dx, int heldFrames) {
    // The press time adds up over the held frames: 3 x 0.125 = 0.375 s, 2 x 0.125 = 0.25 s. 0.125
    // has an exact binary form, so the sum can be compared with a threshold without rounding. Move
    // and release fall into one last frame, which is where the swipe is judged.
    world.PointerDown({500, 1000});
    for (int frame = 0; frame < heldFrames; ++frame) {
        world.Step(0.125f);
    }
    world.PointerMove({500 + dx, 1000});
    world.PointerUp();
    world.Step(0.125f);
}

// Both limits are strict. 301 pixels held for 0.375 s moves the focus by one, 300 pixels does not,
// and 400 pixels held for exactly the check time of 0.25 s does not either. Dragging left brings
// the next stage, as if the row were pulled along.
TEST(LobbySwipe, OnlyOneLongerAndFartherThanTheThresholdsMovesTheFocus) {
    struct Case {
        const char* name;
        float dx;
        int heldFrames;
        int focus;
    };
    for (const Case& c : {
             Case{"to the right shows the previous stage", 301, 3, 1},
             Case{"to the left shows the next stage", -301, 3, 3},
             Case{"exactly 300 pixels right", 300, 3, 2},
             Case{"exactly 300 pixels left", -300, 3, 2},
             Case{"lasting exactly the check time", -400, 2, 2},
         }) {
        SCOPED_TRACE(c.name);
        LobbyWorld world;
        world.configure = [](skyline::Lobby& lobby) { lobby._checkTime = 0.25f; };
        skyline::Lobby* lobby = world.EnterLobby(5, 3, 2);
        Swipe(world.world, c.dx, c.heldFrames);
        EXPECT_EQ(lobby->Focus(), c.focus);
        EXPECT_EQ(lobby->_duration, 0.0f) << "every release starts the next press afresh";
    }
}

TEST_F(LobbyTest, ASwipePastTheLastPreviewKeepsItInFocusAndSlidesAgain) {
    skyline::Lobby* lobby = EnterLobby(5, 3, 3);
    // Lets the entry slide finish first, so the one tween counted after the swipe can only be the
    // swipe's own.
    world.StepSeconds(1.0);
    ASSERT_EQ(engine::ActiveTweenCount(), 0);
    Swipe(world, -400, 3);
    EXPECT_EQ(lobby->Focus(), 3);
    EXPECT_EQ(engine::ActiveTweenCount(), 1);
}

TEST_F(LobbyTest, MiniaturesStandOnTheirFoundationLaidOutLikeTheBoard) {
    // Entries are separated by '|' and a building is shared between cells: eight entries name just
    // two paths, so two loads are enough.
    skyline::Lobby* lobby = EnterLobby(3, 2, 0, {{0, "B/1|B/2|B/1|B/1"}, {1, "B/2|B/2|B/1|B/2"}});
    EXPECT_EQ(lobby->_previewBuildings.size(), 2u) << "one load per distinct path";
    skyline::StagePreviewItem& preview = Preview(0);
    ASSERT_NE(preview.GetTransform()->Find("Foundation(Clone)"), nullptr)
        << "the foundation stands on the preview, not among the buildings";
    engine::Transform* buildings = preview._buildingRoot.Get();
    ASSERT_EQ(buildings->ChildCount(), 4);
    const float h = lobby_testing::CellInterval / 2;
    struct Cell {
        const char* name;
        glm::vec3 at;
    };
    // Cells run along z first and then along x, centred on the preview. For a 2 x 2 board, entry 1
    // lands at (-h, h) and entry 2 at (h, -h). Swapping the axes would mirror the city, and the
    // single "2" in entry 1 makes that visible.
    const Cell expected[] = {{"1(Clone)", {-h, 0, -h}},
                             {"2(Clone)", {-h, 0, h}},
                             {"1(Clone)", {h, 0, -h}},
                             {"1(Clone)", {h, 0, h}}};
    for (int i = 0; i < 4; ++i) {
        engine::Transform* cell = buildings->GetChild(i);
        EXPECT_EQ(cell->GetGameObject()->Name(), expected[i].name) << i;
        testing_support::ExpectNear(cell->LocalPosition(), expected[i].at);
    }
}

// Stage 0 has one good entry, two dead paths and one empty entry; the dead ones share a warning
// and the empty one is left out of its count. A dead path must not shift the others, and stage 1
// still places its three good cells after a bad first one.
TEST_F(LobbyTest, ABrokenStoreLeavesOnlyItsOwnCellsEmptyWithOneWarningPerCity) {
    engine::LogCapture log;
    engine::ScopedQuietLog quiet;
    skyline::Lobby* lobby =
        EnterLobby(5, 3, 0, {{0, "B/1|Gone/9||Gone/8"}, {1, "Gone/9|B/1|B/1|B/1"}, {2, ""}});
    EXPECT_EQ(Preview(0)._buildingRoot->ChildCount(), 1);
    EXPECT_EQ(Preview(1)._buildingRoot->ChildCount(), 3);
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "stage 0 has 2 path(s) that lead to no building, the "
                                                     "first \"Gone/9\""),
              1);
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "stage 1 has 1 path(s)"), 1);
    // A solved stage without a stored city: its foundation and no lock.
    EXPECT_EQ(Preview(2)._buildingRoot->ChildCount(), 0);
    EXPECT_NE(Preview(2).GetTransform()->Find("Foundation(Clone)"), nullptr);
    EXPECT_EQ(lobby->LockedPreviews(), Indices{3});
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "stage 2 has no stored city"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning), 3) << "an empty entry is an empty cell, silently";
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(LobbyTest, HostileCitiesAndAFrontierFarPastThemWarnOnceEachInShortLines) {
    engine::LogCapture log;
    engine::ScopedQuietLog quiet;
    // Stands for a corrupted or tampered preference: one entry of three million characters.
    const std::string huge(3'000'000, 'A');
    std::string endless = "B/1";
    for (int i = 0; i < 2000; ++i) {
        endless += "|B/1";
    }
    // Stage 0 is one unknown path of megabytes for a 2 x 2 board, stage 1 climbs out of the folder,
    // stage 2 has more entries than any board; stages 3 to 29 have no city at all.
    EnterLobby(40, 30, 0, {{0, huge}, {1, "../../etc/passwd|B/1|B/1|../B/1"}, {2, endless}});
    // EnterLobby also stored cities for the stages it was given none for. They are deleted here,
    // and the lobby is loaded again so that it meets the gap.
    for (int i = 3; i < 30; ++i) {
        engine::PlayerPrefs::DeleteKey(std::to_string(i));
    }
    // Drops the warnings of the first entry, so the counts below belong to the second one alone.
    log.Clear();
    scenes.LoadSceneNow("Lobby");
    world.Step();
    EXPECT_EQ(Preview(0)._buildingRoot->ChildCount(), 0);
    // The two entries that climb out with ".." are refused while the two plain ones are placed.
    EXPECT_EQ(Preview(1)._buildingRoot->ChildCount(), 2);
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "stage 0 has 1 entries for a board of 2 x 2"), 1);
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "(3000000 bytes)"), 1);
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "stage 1 has 2 path(s)"), 1);
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "stage 2 has more than 1024 entries"), 1);
    EXPECT_EQ(Preview(2)._buildingRoot->ChildCount(), 0);
    // Stages 3 to 29 make 30 - 3 = 27, reported in one line. A warning for each of them would
    // flood the log when the saved progress runs far ahead of the cities.
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "27 solved stages have no stored city, the first 3"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning), 4);
    for (const auto& line : log.Lines()) {
        // The warning about the huge entry has to give its size and not its text, or a single line
        // would run to megabytes.
        EXPECT_LT(line.text.size(), 400u);
    }
}

// A 2 x 2 board has four cells. Of five entries the fifth is dropped, and a single entry fills the
// first cell and leaves three empty. Either mismatch brings one warning, hence two in all.
TEST_F(LobbyTest, ACityThatDoesNotFitItsBoardPlacesTheCellsItHas) {
    engine::LogCapture log;
    engine::ScopedQuietLog quiet;
    EnterLobby(5, 2, 0, {{0, "B/1|B/1|B/1|B/1|B/2"}, {1, "B/2"}});
    EXPECT_EQ(Preview(0)._buildingRoot->ChildCount(), 4) << "nothing beyond the board";
    EXPECT_EQ(Preview(1)._buildingRoot->ChildCount(), 1);
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "for a board of 2 x 2"), 2);
}

TEST_F(LobbyTest, WithoutALayoutSettingThePreviewHasNoFoundationButItsBuildings) {
    // Has to happen before EnterLobby, which hands the layouts to the scene. The four buildings
    // are those of the default city.
    layout.clear();
    engine::ScopedQuietLog quiet;
    EnterLobby(5, 1, 0);
    EXPECT_EQ(Preview(0).GetTransform()->Find("Foundation(Clone)"), nullptr);
    EXPECT_EQ(Preview(0)._buildingRoot->ChildCount(), 4);
}

TEST_F(LobbyTest, OnlyThePreviewsNearTheCameraAreActive) {
    skyline::Lobby* lobby = EnterLobby(30, 20, 10);
    // Reads the preview's own flag, so it reports what the lobby switched and nothing inherited
    // from a parent.
    const auto active = [&] {
        Indices shown;
        for (int i = 0; i < lobby->PreviewCount(); ++i) {
            if (Preview(i).GetGameObject()->ActiveSelf()) {
                shown.push_back(i);
            }
        }
        return shown;
    };
    // Activity follows the camera and not the focus: the focus is already 10, yet the previews
    // near the camera's starting point are the active ones. After the slide it is the focus with
    // one neighbour on either side.
    EXPECT_EQ(active(), (Indices{0, 1})) << "the camera starts half an interval before the first";
    world.StepSeconds(0.6);
    EXPECT_EQ(active(), (Indices{9, 10, 11}));
    lobby->_nextBtn->OnClick().Invoke();
    world.StepSeconds(0.6);
    EXPECT_EQ(active(), (Indices{10, 11, 12}));
    EXPECT_EQ(lobby->LockedPreviews(), Indices{20}) << "a preview out of view keeps its lock";
}

TEST_F(LobbyTest, FieldsAreFoundByTheirNames) {
    skyline::Lobby* lobby = EnterLobby(5, 1, 0);
    // These names are looked up as text, so renaming a member without its registered field name
    // breaks the lookup at run time and not at compile time.
    for (const char* name : {"_nextBtn", "_lastBtn", "_playBtn", "_currIndex", "_stagetext",
                             "_previewItemRoot", "_previewTemplate", "_previewItems", "_previewBuildings",
                             "_interval", "_camera", "_ThemeText", "_checkTime", "_duration", "_startPos"}) {
        EXPECT_TRUE(lobby->FindField(name).has_value()) << name;
    }
    for (const char* name : {"_buildingRoot", "_interval", "_lockObj"}) {
        EXPECT_TRUE(Preview(0).FindField(name).has_value()) << name;
    }
    EXPECT_EQ(*lobby->FindField<float>("_checkTime"), 0.1f);
}

} // namespace

TEST_F(LobbyTest, TheBestRunOfTheStageInFocusShowsUnderItsNameAndNothingForAnUnsolvedOne) {
    configure = [](skyline::Lobby& lobby) {
        lobby._bestText = engine::CreateGameObject("Best")->AddComponent<engine::Text>();
    };
    // Recorded before the lobby is entered, because the text is filled in on entry. 75 s is
    // written as 1:15. The next preview, stage 2, is unsolved and has no run, so the text has to
    // be emptied or it would go on showing stage 1's.
    skyline::RecordStageRun(1, {75.0f, 20});
    skyline::Lobby* lobby = EnterLobby(4, 2, 1);
    EXPECT_EQ(lobby->_bestText->GetText(), "Best 1:15 \u00b7 20 moves");
    lobby->_nextBtn->OnClick().Invoke();
    EXPECT_EQ(lobby->_bestText->GetText(), "");
}

TEST_F(LobbyTest, ArrowKeysAndEnterPressTheLobbysOwnButtons) {
    skyline::Lobby* lobby = EnterLobby(5, 3, 0);
    int plays = 0;
    // A second listener on the button itself: the count rises only if the Return key goes through
    // the button's click and not straight to the lobby.
    lobby->_playBtn->OnClick().Add([&plays] { ++plays; });
    auto* keys = engine::CreateGameObject("Keys")->AddComponent<skyline::LobbyKeys>();
    keys->_lobby = lobby;
    // Gives the key component, added after the lobby was already running, a frame of its own
    // before the first key press.
    world.Step();
    world.PressKey(engine::KeyCode::Left); // no preview before the first: the button is hidden
    EXPECT_EQ(lobby->Focus(), 0);
    world.PressKey(engine::KeyCode::Right);
    world.PressKey(engine::KeyCode::Right);
    EXPECT_EQ(lobby->Focus(), 2);
    world.PressKey(engine::KeyCode::Left);
    EXPECT_EQ(lobby->Focus(), 1);
    world.PressKey(engine::KeyCode::Return);
    EXPECT_EQ(plays, 1);
}

TEST_F(LobbyTest, InAWideWindowEveryPreviewTheCameraSeesIsActive) {
    // Four times as wide as it is high, so more than the focus and its two neighbours can be in
    // view. A fixed number of active previews would leave gaps at the sides.
    engine::Screen::SetSize(2400, 600);
    skyline::Lobby* lobby = EnterLobby(30, 20, 10);
    world.StepSeconds(0.6);
    const engine::Camera& camera = *lobby->_camera;
    for (int i = 0; i < lobby->PreviewCount(); ++i) {
        const float x = camera.WorldToScreenPoint(Preview(i).GetTransform()->Position()).x;
        if (x >= 0.0f && x <= 2400.0f) {
            EXPECT_TRUE(Preview(i).GetGameObject()->ActiveSelf()) << i << " is on screen at x " << x;
        }
        // Between the screen's edge and one full width beyond it nothing is demanded, which leaves
        // room for a margin. Farther out a preview has to be off, or the whole row might simply
        // stay active.
        if (x < -2400.0f || x > 4800.0f) {
            EXPECT_FALSE(Preview(i).GetGameObject()->ActiveSelf()) << i << " is far off screen at x " << x;
        }
    }
}

// The distance is measured in the panel's own units: at scale 0.5, 160 pixels are 320 units and
// pass the limit of 300, while 140 pixels are 280 and do not. Without a panel, as in the swipe
// test above, pixels count directly.
TEST(LobbySwipe, TheThresholdIsOfThePanelsDesignUnitsDrawnAtTheirSize) {
    struct Case {
        float dx;
        int focus;
    };
    // A panel drawn at half its design size: 300 units are 150 pixels.
    for (const Case& c : {Case{-160, 3}, Case{-140, 2}, Case{160, 1}}) {
        SCOPED_TRACE(c.dx);
        LobbyWorld world;
        world.configure = [](skyline::Lobby& lobby) {
            engine::GameObject* canvas = engine::CreateGameObject("PanelCanvas");
            canvas->AddComponent<engine::Canvas>();
            engine::RectTransform* panel =
                engine::RequireRectTransform(*engine::CreateGameObject("Panel", canvas->GetTransform()));
            engine::RectPlace::At(engine::edge::Centre, {0, 0}, {1080, 2340}).ApplyTo(*panel);
            panel->SetLocalScale({0.5f, 0.5f, 1.0f});
            lobby._panel = panel;
        };
        skyline::Lobby* lobby = world.EnterLobby(5, 3, 2);
        Swipe(world.world, c.dx, 3);
        EXPECT_EQ(lobby->Focus(), c.focus);
    }
}

TEST_F(LobbyTest, TheBestStarsOfTheStageInFocusShowUnderItAndNoneForAnUnsolvedOne) {
    std::vector<engine::GameObject*> marks;
    configure = [&marks](skyline::Lobby& lobby) {
        lobby._starRow = engine::CreateGameObject("Stars");
        for (int i = 0; i < 3; ++i) {
            // The marks are children of the row, so hiding the row for an unsolved stage hides
            // them whatever their own flags say.
            marks.push_back(engine::CreateGameObject("Star", lobby._starRow->GetTransform()));
            lobby._starMarks.emplace_back(marks.back());
        }
    };
    // Two stars light the first two marks and leave the third off.
    skyline::RecordStageStars(1, 2);
    skyline::Lobby* lobby = EnterLobby(4, 2, 1);
    EXPECT_TRUE(lobby->_starRow->ActiveSelf());
    EXPECT_EQ((std::vector<bool>{marks[0]->ActiveSelf(), marks[1]->ActiveSelf(), marks[2]->ActiveSelf()}),
              (std::vector<bool>{true, true, false}));
    lobby->_nextBtn->OnClick().Invoke();
    EXPECT_FALSE(lobby->_starRow->ActiveSelf());
}

namespace {

// Three days are recorded but two have a city, so the row has two previews: a day without one is
// left out and not shown empty. Focus starts on the last of them, the newest.
TEST_F(LobbyTest, TheDailyRowShowsTheDaysWithACityOldestFirstPlaysOneAgainAndSwitchesBack) {
    // Two Mondays and the Tuesday between; the Tuesday's city was never kept.
    engine::PlayerPrefs::SetString(skyline::DailyDaysKey, "2027-01-04,2027-01-05,2027-01-11");
    // Sixteen entries, enough to fill the 4 x 4 board that a Monday has.
    const std::string city = "B/1|B/2|B/1|B/2|B/2|B/1|B/2|B/1|B/1|B/2|B/1|B/2|B/2|B/1|B/2|B/1";
    engine::PlayerPrefs::SetString(skyline::DailyCityKey({2027, 1, 4}), city);
    engine::PlayerPrefs::SetString(skyline::DailyCityKey({2027, 1, 11}), city);
    skyline::Lobby* lobby = EnterLobby(5, 2, 1);

    lobby->OnRowBtnClick();
    world.Step(); // the table's previews go at the end of the frame
    EXPECT_EQ(lobby->Row(), skyline::LobbyRow::Daily);
    ASSERT_EQ(lobby->PreviewCount(), 2);
    EXPECT_EQ(lobby->DailyDays(), (std::vector<puzzle::CalendarDate>{{2027, 1, 4}, {2027, 1, 11}}));
    EXPECT_EQ(lobby->_previewItemRoot->ChildCount(), 2);
    EXPECT_EQ(lobby->Focus(), 1) << "the latest day";
    EXPECT_EQ(lobby->_stagetext->GetText(), "2027-01-11");
    EXPECT_EQ(lobby->_ThemeText->GetText(), "4 x 4 bounds"); // a Monday's block
    EXPECT_EQ(Preview(1)._buildingRoot->ChildCount(), 16);
    EXPECT_TRUE(lobby->LockedPreviews().empty());

    // Moves from 11 January to 4 January, so the request below shows that Play takes the day in
    // focus and not the latest one.
    lobby->_lastBtn->OnClick().Invoke();
    lobby->_playBtn->OnClick().Invoke();
    const skyline::BlockMaker* maker = skyline::BlockMaker::Instance();
    // A daily block has to be made before it can be played, so Play starts the maker instead of
    // changing the scene at once. ASSERT is used because the request is read next.
    ASSERT_TRUE(maker->Busy());
    EXPECT_EQ(maker->Request().mode, skyline::PlayMode::Daily);
    EXPECT_EQ(maker->Request().date, (puzzle::CalendarDate{2027, 1, 4}));

    lobby->OnRowBtnClick();
    EXPECT_EQ(lobby->Row(), skyline::LobbyRow::Table);
    // Two solved stages and the locked one after them: the table's row is built anew with the
    // focus on the stage being played, not on the index left over from the daily row.
    EXPECT_EQ(lobby->PreviewCount(), 3);
    EXPECT_EQ(lobby->Focus(), 1) << "where play stands";
    // A stage of the table chosen while the block is made: the block is dropped, not played later.
    lobby->_playBtn->OnClick().Invoke();
    EXPECT_FALSE(maker->Busy());
}

TEST_F(LobbyTest, ADailyRowWithNoCitySaysSoAndOffersNoPlay) {
    skyline::Lobby* lobby = EnterLobby(5, 2, 0);
    lobby->OnRowBtnClick();
    EXPECT_EQ(lobby->PreviewCount(), 0);
    EXPECT_FALSE(Shown(lobby->_playBtn));
    EXPECT_FALSE(Shown(lobby->_nextBtn));
    EXPECT_EQ(lobby->_stagetext->GetText(), "No daily city yet");
    // The button is hidden, but Invoke() reaches its handler all the same. With no preview there
    // is no day to ask for, so the handler has to return before it touches the list.
    lobby->_playBtn->OnClick().Invoke();
    EXPECT_FALSE(skyline::BlockMaker::Instance()->Busy());
}

} // namespace

// The director's set-up of a stage and its moves: every transition of the move state in both move
// orders, warned buildings, the clear button and the forced win.
#include "game/board/game_director.h"

#include "play_scene.h"

#include "engine/core/log.h"
#include "engine/overlay/headless_overlay.h"
#include "game/ui/window_name.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

using namespace skyline;
using board_testing::PlayScene;
using engine::LogLevel;

namespace {

using DirectorSetUp = PlayScene;
using DirectorMoves = PlayScene;

// The board as rows of heights joined by "/", "." for an empty cell: "1.2/.../...".
std::string BoardText(const PlayScene& scene) {
    std::string text;
    const int n = scene.director->Slots().Size();
    for (int row = 0; row < n; ++row) {
        // The separator goes before every row but the first, so a 3 x 3 board gives exactly two
        // slashes and the text can be compared whole with a table entry.
        text += row > 0 ? "/" : "";
        for (int column = 0; column < n; ++column) {
            const int h = scene.Height(row, column);
            // Adding the height to '0' gives one character per cell, so the form holds for heights
            // 1 to 9; height 2 becomes '2'.
            text += h == 0 ? '.' : static_cast<char>('0' + h);
        }
    }
    return text;
}

// The warning marks in the same form, "x" for a warned building.
std::string WarnedText(const PlayScene& scene) {
    std::string text;
    const int n = scene.director->Slots().Size();
    for (int row = 0; row < n; ++row) {
        text += row > 0 ? "/" : "";
        for (int column = 0; column < n; ++column) {
            // The mark is read through the slot's piece, which an empty cell has too: its height
            // is 0, but it still holds a Building.
            text += scene.At(row, column)->Building->Warning ? 'x' : '.';
        }
    }
    return text;
}

// "rc" of every selected slot, space separated.
std::string SelectedText(const PlayScene& scene) {
    std::string text;
    const int n = scene.director->Slots().Size();
    for (int row = 0; row < n; ++row) {
        for (int column = 0; column < n; ++column) {
            if (scene.At(row, column)->Selected()) {
                // The space is put in only once something has been written, so a single selected
                // slot [1, 1] gives "11" and two give "01 11". A table entry with one pair thus
                // also proves that no second slot is selected.
                text += (text.empty() ? "" : " ") + std::to_string(row) + std::to_string(column);
            }
        }
    }
    return text;
}

// Plays a script of moves: "p2" palette height 2, "t01" tap on the piece of cell [0, 1], "f" tap on
// the foundation, "c" the clear button, "d" the drag component switched off (as the guide does).
void Play(const PlayScene& scene, const std::string& script) {
    // Moves are parted by blanks and run in order. Play itself steps no frames, so a test that
    // needs time to pass must step the world itself.
    std::istringstream moves(script);
    for (std::string move; moves >> move;) {
        switch (move[0]) {
        case 'p':
            // One digit follows the letter, so a script can name heights and cells from 0 to 9
            // only.
            scene.Palette(move[1] - '0');
            break;
        case 't':
            scene.Tap(move[1] - '0', move[2] - '0');
            break;
        case 'f': {
            engine::RaycastHit hit;
            // Only the collider is filled in, and the click is raised straight on the game
            // manager's event, so no ray has to hit the foundation.
            hit.collider = scene.Foundation()->GetComponent<engine::Collider>();
            GameMgr::Instance()->OnObjectClickEvent.Invoke(hit);
            break;
        }
        case 'c':
            scene.director->_clearBtn->OnClick().Invoke();
            break;
        case 'd':
            // A later move has to switch dragging on again for the drager to end enabled, which is
            // how a case tells a move that does so from one that does not.
            scene.drager->SetEnabled(false);
            break;
        default:
            // FAIL marks the test as failed and leaves Play, but the calling test runs on, so its
            // later expectations may fail as well.
            FAIL() << "unknown move " << move;
        }
    }
}

// One row of the transition table: a script played on an empty 3 x 3 board and the whole state
// expected after it. Every row checks every field, so a move that changes something it should
// leave alone is noticed too.
struct MoveCase {
    const char* name;
    const char* script;
    const char* board;
    const char* warned;
    const char* selected; // "rc" of the selected slot, "" for none
    // -1 stands for no height chosen; it differs from 0, which is the choice of the empty piece.
    int level;            // the chosen height afterwards
    bool lock;
    int highlight; // the palette's highlighted height, -1 for none
    int drags;     // Drag sounds heard
    // True unless a row says otherwise; only a script that switches dragging off and never fills a
    // locked slot ends with false.
    bool dragEnabled = true;
};

// GoogleTest finds this function by overload and prints the case's name in its messages instead of
// the raw bytes of the struct.
void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

// Serves for heights and for warning marks alike, since both texts write "." for a cell with
// nothing to show.
constexpr const char* Empty = ".../.../...";

// Rows are grouped by the state the last move meets. In "p1 t00 p1 t01 t22 t00 p2" the two 1s warn
// each other, t22 selects and locks, and t00 removes the warned 1 and leaves no slot selected. p2
// then has nowhere to build, yet it frees the lock and makes the third Drag sound.
const MoveCase MoveCases[] = {
    // no height, no lock
    {"PaletteChoosesAHeight", "p2", Empty, Empty, "", 2, false, 2, 0},
    {"TapOnTheEmptyPieceSelectsAndLocksWithoutAHeight", "t11", Empty, Empty, "11", -1, true, -1, 0},
    {"TapOnABlockPicksUpItsHeight", "p3 t11 t11", ".../.3./...", Empty, "11", 3, true, 3, 1},
    {"EqualHeightsInARowAreBothWarned", "p1 t00 p1 t01", "11./.../...", "xx./.../...", "01", -1, false, -1,
     2},
    {"TapOnAWarnedBuildingRemovesItAndClearsTheOtherMark", "p1 t00 p1 t01 t00", ".1./.../...", Empty, "", -1,
     false, -1, 2},
    // height chosen
    {"AnotherPaletteClickMovesTheChoice", "p2 p3", Empty, Empty, "", 3, false, 3, 0},
    {"HeightFirstPutsItOnTheTappedSlotWhichStaysSelected", "p2 t01", ".2./.../...", Empty, "01", -1, false,
     -1, 1},
    {"AChosenHeightReplacesAWarnedBuilding", "p1 t00 p1 t01 p2 t00", "21./.../...", Empty, "00", -1, false,
     -1, 3},
    {"APickedUpHeightGoesOnTheNextTappedPieceAndTheLockStays", "p3 t11 t11 t22", ".../.3./..3", Empty, "22",
     -1, true, -1, 2},
    {"HeightFirstLeavesTheDragComponentAsItWas", "d p1 t11", ".../.1./...", Empty, "11", -1, false, -1, 1,
     false},
    // lock
    {"SlotFirstFillsTheSelectedSlotAndEnablesDragging", "d t01 p2", ".2./.../...", Empty, "01", -1, false, -1,
     1},
    {"ThePaletteFillsTheSlotTappedLast", "p3 t11 t11 t22 p1", ".../.3./..1", Empty, "22", -1, false, -1, 3},
    {"PaletteZeroEmptiesTheSelectedSlotSilently", "p2 t01 t01 p0", Empty, Empty, "01", -1, false, -1, 1},
    {"WithTheLockOnAWarnedBuildingTappedIsRemovedAndNoSlotStaysSelected", "p1 t00 p1 t01 t22 t00",
     ".1./.../...", Empty, "", -1, true, -1, 2},
    {"LockWithoutASelectedSlotPlacesNothingButReleasesAndSounds", "p1 t00 p1 t01 t22 t00 p2", ".1./.../...",
     Empty, "", -1, false, -1, 3},
    {"WithTheLockOnATapOnABlockSelectsItAndPicksUpItsHeight", "p2 t00 t11 t00", "2../.../...", Empty, "00", 2,
     true, 2, 1},
    // neither a piece nor a button
    {"ATapOnTheFoundationChangesNothing", "p2 t00 t11 f", "2../.../...", Empty, "11", -1, true, -1, 1},
    // any state
    {"ClearEmptiesAndDeselectsEverySlotKeepingTheMoveState", "p2 t00 p3 t11 t11 c", Empty, Empty, "", 3, true,
     3, 2},
};

// Joins the play scene with the table. Each row runs on a new fixture object, so no move state is
// carried from one case to the next.
class MoveStateTable : public PlayScene, public ::testing::WithParamInterface<MoveCase> {};

} // namespace

TEST_P(MoveStateTable, LeavesTheBoardAndTheMoveStateAsTheRulesSay) {
    const MoveCase& c = GetParam();
    Enter(1);
    // The scripts and expected texts are written for three rows of three; another size would make
    // every comparison below meaningless, so the test stops here.
    ASSERT_EQ(director->Slots().Size(), 3);
    Play(*this, c.script);
    EXPECT_EQ(BoardText(*this), c.board);
    EXPECT_EQ(WarnedText(*this), c.warned);
    EXPECT_EQ(SelectedText(*this), c.selected);
    EXPECT_EQ(director->SelectedLevel(), c.level);
    EXPECT_EQ(director->IsSlotLock(), c.lock);
    // The palette's highlight is compared apart from the chosen height, because the two are kept
    // by different objects and have to agree.
    EXPECT_EQ(Highlighted(), c.highlight);
    EXPECT_EQ(heard.Count("Drag"), c.drags);
    EXPECT_EQ(drager->Enabled(), c.dragEnabled);
    // No script fills all nine cells, so the recovery must not have started in any row.
    EXPECT_FALSE(drager->IsRecovering());
}

INSTANTIATE_TEST_SUITE_P(Moves, MoveStateTable, ::testing::ValuesIn(MoveCases),
                         [](const ::testing::TestParamInfo<MoveCase>& info) {
                             // GoogleTest builds the test's name from this text, so a case name
                             // must be unique and may hold only letters, digits and underscores.
                             return std::string(info.param.name);
                         });

TEST_F(DirectorMoves, BlocksTakeTheMaterialOfTheirHeight) {
    Enter(1);
    // The last pair chooses the empty piece first and then taps [2, 2], so height 0 goes through
    // the same height-first path as the blocks.
    Play(*this, "p1 t00 p3 t11 p0 t22");
    EXPECT_EQ(At(0, 0)->Building->_ms->GetMaterial()->Name(), "Candy1");
    EXPECT_EQ(At(1, 1)->Building->_ms->GetMaterial()->Name(), "Candy3");
    EXPECT_EQ(At(2, 2)->Building->PoolType, PoolType::Building0);
}

TEST_F(DirectorMoves, TheSolvingMoveStartsTheRecoveryInEitherOrder) {
    Enter(1);
    // Rows 123 / 231 / 31_, the last cell filled slot first.
    Play(*this, "p1 t00 p2 t01 p3 t02 p2 t10 p3 t11 p1 t12 p3 t20 p1 t21");
    // Eight valid cells are not enough; the check must wait for the full board.
    EXPECT_FALSE(drager->IsRecovering());
    Play(*this, "t22 p2");
    EXPECT_TRUE(drager->IsRecovering());

    // Starts again from an empty board, so that the same nine cells can be filled with the last
    // one height first.
    Reload();
    Play(*this, "p1 t00 p2 t01 p3 t02 p2 t10 p3 t11 p1 t12 p3 t20 p1 t21 p2");
    // The trailing p2 only chooses a height and changes no cell, so the board still lacks its last
    // building.
    EXPECT_FALSE(drager->IsRecovering());
    Play(*this, "t22");
    EXPECT_TRUE(drager->IsRecovering());
}

TEST_F(DirectorMoves, ForceWinFillsEveryCellWithThreeAndRecoversThoughTheRulesAreBroken) {
    engine::HeadlessOverlay overlay(world.GetRuntime());
    Enter(1);
    // Leaves a 1 on the board and [1, 1] selected with the lock on, so the forced win has both an
    // old building and an open move to overwrite.
    Play(*this, "p1 t00 t11");
    // The overlay's list is filled while a frame runs, so a step is needed before looking for the
    // button.
    world.Step();
    const engine::HeadlessOverlay::Item button{engine::HeadlessOverlay::Item::Kind::Button, "Force win"};
    const auto drawsButton = [&] {
        return std::find(overlay.Drawn().begin(), overlay.Drawn().end(), button) != overlay.Drawn().end();
    };
    ASSERT_TRUE(drawsButton());
    overlay.PressButton("Force win");
    world.Step();
    // Three 3s in each row and column could not pass the normal check, so the recovery seen below
    // must come from the forced path.
    EXPECT_EQ(BoardText(*this), "333/333/333");
    EXPECT_EQ(SelectedText(*this), "");
    EXPECT_TRUE(drager->IsRecovering());

    // Just beyond the 3.5 seconds at which the city is built.
    world.StepSeconds(3.6);
    ASSERT_TRUE(director->IsCityBuilt());
    EXPECT_FALSE(drawsButton()) << "a forced board would raise plain blocks through the city";
}

TEST_F(DirectorSetUp, ShowsTheStageNumberFromOneAndTheSkyColour) {
    Enter(0);
    EXPECT_EQ(director->_stageText->GetText(), "Level 1");
    // The colour is A0C8FF: 160 / 255 is about 0.63 for red, 200 / 255 about 0.78 for green, and
    // blue is full.
    EXPECT_EQ(sky->BackgroundColor(), glm::vec4(0xA0 / 255.0f, 0xC8 / 255.0f, 1.0f, 1.0f));
    EXPECT_EQ(director->Slots().Size(), 4);
    EXPECT_NE(Foundation(), nullptr);
    // Heights 1 to 4 and the empty piece 0 make five entries for a 4 x 4 board.
    EXPECT_EQ(PlaceMgr::Instance()->Wrappers().size(), 5u);
    EXPECT_FALSE(skyline::WindowManager::Instance()->IsWindowOpen(WindowName::HelpWindow));
}

TEST_F(DirectorSetUp, ASkyColourThatIsNoColourKeepsTheSkyWithOneWarning) {
    engine::ScopedQuietLog quiet;
    engine::LogCapture log;
    Enter(3);
    EXPECT_EQ(director->_stageText->GetText(), "Level 4");
    // The grey is what the camera had before the stage was set up, so a colour that cannot be read
    // leaves it untouched.
    EXPECT_EQ(sky->BackgroundColor(), glm::vec4(0.5f, 0.5f, 0.5f, 1.0f));
    // The total and the text are counted separately: together they prove that the one warning
    // logged is the one naming the bad value.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "'nope'"), 1);
}

TEST_F(DirectorSetUp, FewerMaterialsThanHeightsLeaveTheRestWithTheirOwnLookAndOneWarning) {
    // Set before entering, since the materials are looked up while the stage is set up.
    materialCount = 2;
    engine::ScopedQuietLog quiet;
    engine::LogCapture log;
    Enter(1);
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "Materials/PreBuildings/Candy holds 2 materials"), 1);
    Play(*this, "p2 t00 p3 t11");
    EXPECT_EQ(At(0, 0)->Building->_ms->GetMaterial()->Name(), "Candy2");
    // Height 3 has no third material to take, so the block keeps the one its template came with.
    EXPECT_EQ(At(1, 1)->Building->_ms->GetMaterial(), templateMaterial);
}

TEST_F(DirectorSetUp, AStageWithoutClueListsLogsItsIndexAndBuildsNothing) {
    engine::ScopedQuietLog quiet;
    engine::LogCapture log;
    // Entered as a first play, when the help window would normally open; its absence at the end
    // shows that set-up stopped before that point.
    Enter(2, true);
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "关卡2的条件配置为空"), 2)
        << "the director's and the palette's";
    EXPECT_EQ(director->Slots().Size(), 0);
    EXPECT_EQ(director->_slotRoot->ChildCount(), 0);
    // With no listeners on either event, a tap or a palette click cannot reach a board that has no
    // slots.
    EXPECT_EQ(GameMgr::Instance()->OnObjectClickEvent.ListenerCount(), 0u);
    EXPECT_EQ(GameMgr::Instance()->OnPlaceClickEvent.ListenerCount(), 0u);
    EXPECT_EQ(Window(WindowName::HelpWindow), nullptr);
}

TEST_F(DirectorSetUp, TheHelpWindowOpensOnTheFirstPlayOnly) {
    Enter(1, true);
    EXPECT_TRUE(skyline::WindowManager::Instance()->IsWindowOpen(WindowName::HelpWindow));

    // The stored flag alone decides: the same stage is loaded again and this time the window is
    // not even created.
    engine::PlayerPrefs::SetInt("first", 1);
    Reload();
    EXPECT_EQ(Window(WindowName::HelpWindow), nullptr);
}

TEST_F(DirectorSetUp, EveryFieldIsDeclaredUnderItsName) {
    Enter(1);
    // The names are matched exactly as spelled here, so renaming a field means changing its
    // declared name and this list together.
    for (const char* name :
         {"_drager", "_camera", "_slotRoot", "_soltTemplate", "_slots", "_slotWidth", "_IsSlotLock",
          "_selectedLevel", "_buildingTemplates", "_prebuildingMaterials", "_buildEffect",
          "_infoBoardTemplate", "_baseUI", "_stageText", "_clearBtn", "_skyCamera"}) {
        EXPECT_TRUE(director->FindField(name)) << name;
    }
    // The declared field is followed to the object it refers to; the cast gives null if that is
    // not a Button, and the comparison with the director's own member then fails.
    auto* clear =
        dynamic_cast<engine::Button*>(director->FindField<engine::RefBase>("_clearBtn")->GetObject());
    EXPECT_EQ(clear, director->_clearBtn.Get());
    EXPECT_EQ(*director->FindField<int>("_selectedLevel"), -1);
}

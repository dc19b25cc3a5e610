// Undo and redo of the director's moves, and the clue signs lit once their line is full.
#include "game/board/game_director.h"

#include "play_scene.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/services/player_prefs.h"
#include "game/board/building.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

using namespace skyline;
using board_testing::PlayScene;
using board_testing::Solution4;
using puzzle::SignLight;

namespace {

using DirectorHistory = PlayScene;
using ClueSigns = PlayScene;

// Everything a move may touch: heights, marks, and how many pieces of each pool stand on the board.
// Pieces handed back wait in their pools for reuse, so those counts only ever grow.
struct BoardPicture {
    std::vector<int> heights;
    std::vector<bool> warned;
    std::map<int, int> pieces; // pool type -> pieces shown

    friend bool operator==(const BoardPicture&, const BoardPicture&) = default;
    friend void PrintTo(const BoardPicture& p, std::ostream* os) {
        for (std::size_t i = 0; i < p.heights.size(); ++i) {
            *os << p.heights[i] << (p.warned[i] ? "!" : "") << (i % 4 == 3 ? "/" : " ");
        }
        for (const auto& [type, count] : p.pieces) {
            *os << " pool" << type << " shows " << count << ";";
        }
    }
};

BoardPicture Picture(const PlayScene& scene) {
    BoardPicture picture;
    const int n = scene.director->Slots().Size();
    for (int row = 0; row < n; ++row) {
        for (int column = 0; column < n; ++column) {
            picture.heights.push_back(scene.Height(row, column));
            picture.warned.push_back(scene.At(row, column)->Building->Warning);
        }
    }
    // Every piece shown is a slot's own: none is left behind, none is lost.
    for (const Building* piece : engine::FindObjectsOfType<Building>()) {
        ++picture.pieces[static_cast<int>(piece->PoolType)];
        const auto* slot = piece->GetTransform()->Parent()->GetGameObject()->GetComponent<Slot>();
        EXPECT_TRUE(slot && slot->Building.Get() == piece) << piece->GetGameObject()->Name();
    }
    return picture;
}

void Put(const PlayScene& scene, int row, int column, int height) {
    scene.Palette(height);
    scene.Tap(row, column);
}

const InfoBoard* SignOf(const PlayScene& scene, cfg::DirectionType side, int line) {
    for (const GameDirector::ClueSign& sign : scene.director->Signs()) {
        if (sign.side == side && sign.line == line) {
            return sign.board.Get();
        }
    }
    return nullptr;
}

} // namespace

TEST_F(DirectorHistory, UndoAndRedoAcrossPlacementRemovalAndClearRestorePoolsAndWarnings) {
    Enter(0);
    const BoardPicture empty = Picture(*this);
    Put(*this, 0, 0, 1);
    const BoardPicture placed = Picture(*this);
    Put(*this, 0, 1, 1); // a second 1 in row 0: both are warned
    const BoardPicture warned = Picture(*this);
    ASSERT_TRUE(warned.warned[0] && warned.warned[1]);
    Tap(0, 0); // no height chosen: the warned building is removed
    const BoardPicture removed = Picture(*this);
    ASSERT_EQ(removed.heights[0], 0);
    director->_clearBtn->OnClick().Invoke();
    const BoardPicture cleared = Picture(*this);
    EXPECT_EQ(director->UndoCount(), 4u);

    const BoardPicture backwards[] = {removed, warned, placed, empty};
    for (const BoardPicture& expected : backwards) {
        ASSERT_TRUE(director->Undo());
        EXPECT_EQ(Picture(*this), expected);
    }
    EXPECT_FALSE(director->Undo());
    EXPECT_EQ(director->RedoCount(), 4u);

    const BoardPicture forwards[] = {placed, warned, removed, cleared};
    for (const BoardPicture& expected : forwards) {
        ASSERT_TRUE(director->Redo());
        EXPECT_EQ(Picture(*this), expected);
    }
    EXPECT_FALSE(director->Redo());
    EXPECT_EQ(director->MoveCount(), 8); // four moves, four redone
}

TEST_F(DirectorHistory, UndoDropsAHalfMadeMoveAndANewMoveEndsTheRedos) {
    Enter(0);
    Put(*this, 1, 1, 2);
    Put(*this, 2, 2, 3);
    Tap(0, 0); // selects the empty piece: a slot-first move waits for its height
    ASSERT_TRUE(director->Undo());
    EXPECT_EQ(Height(2, 2), 0);
    EXPECT_EQ(Height(1, 1), 2);
    EXPECT_FALSE(director->IsSlotLock());
    EXPECT_FALSE(At(0, 0)->Selected());
    Palette(4); // a height-first move waits for its cell
    ASSERT_TRUE(director->Undo());
    EXPECT_EQ(Height(1, 1), 0);
    EXPECT_EQ(director->SelectedLevel(), -1);
    EXPECT_EQ(Highlighted(), -1);

    EXPECT_EQ(director->RedoCount(), 2u);
    Put(*this, 3, 3, 1);
    EXPECT_EQ(director->RedoCount(), 0u);
    EXPECT_FALSE(director->Redo());
    // Choosing a height changes no cell, so it is no move.
    Palette(2);
    EXPECT_EQ(director->UndoCount(), 1u);
}

TEST_F(DirectorHistory, AnUndoneBoardIsCheckedLikeAPlacementAndTheHistoryEndsWithTheVictory) {
    Enter(0);
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            Put(*this, row, column, Solution4[row][column]);
        }
    }
    ASSERT_TRUE(drager->IsRecovering());
    EXPECT_FALSE(director->Undo()) << "no undo once the board is on its way to the city";
    world.StepSeconds(5.0);
    ASSERT_TRUE(director->IsCityBuilt());
    EXPECT_EQ(director->UndoCount(), 0u);
    EXPECT_FALSE(director->Undo());
}

TEST_F(DirectorHistory, TheHudButtonsUndoAndRedo) {
    Enter(0);
    // The buttons are optional fields; this scene gets them the way a builder wires them.
    engine::GameObject* holder = engine::CreateGameObject("HistoryButtons");
    director->_undoBtn = holder->AddComponent<engine::Button>();
    director->_redoBtn = engine::CreateGameObject("Redo")->AddComponent<engine::Button>();
    director->RegisterListensers();
    Put(*this, 0, 0, 2);
    director->_undoBtn->OnClick().Invoke();
    EXPECT_EQ(Height(0, 0), 0);
    director->_redoBtn->OnClick().Invoke();
    EXPECT_EQ(Height(0, 0), 2);
}

TEST_F(ClueSigns, ASignLightsMetOrBrokenOnAFullLineAndStaysOpenOnAPartialOne) {
    Enter(0);
    // South line k is row k; its clues are 2, 1, 2, 2.
    const int rows[3][4] = {{2, 1, 4, 3}, {4, 3, 2, 1}, {4, 1, 3, 2}}; // 2 seen, 1 seen, 1 seen
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) {
            Put(*this, row, column, rows[row][column]);
        }
    }
    Put(*this, 3, 0, 3);
    Put(*this, 3, 1, 2);

    const SignLight expected[] = {SignLight::Met, SignLight::Met, SignLight::Broken, SignLight::Open};
    for (int line = 0; line < 4; ++line) {
        SCOPED_TRACE(line);
        const InfoBoard* sign = SignOf(*this, cfg::DirectionType::South, line);
        ASSERT_NE(sign, nullptr);
        EXPECT_EQ(sign->Lit(), expected[line]);
        const char* mark = expected[line] == SignLight::Met      ? InfoBoard::MetMark
                           : expected[line] == SignLight::Broken ? InfoBoard::BrokenMark
                                                                 : "";
        EXPECT_EQ(sign->_mark->Text(), mark);
        const auto& material = sign->_plate->GetMaterial();
        EXPECT_EQ(material, expected[line] == SignLight::Met      ? metMaterial
                            : expected[line] == SignLight::Broken ? brokenMaterial
                                                                  : templateMaterial);
    }
    // Column 0 is full: 3, 4, 4, 2 as the East side meets it, 2 seen as its clue says; column 3 is not.
    EXPECT_EQ(SignOf(*this, cfg::DirectionType::East, 0)->Lit(), SignLight::Met);
    EXPECT_EQ(SignOf(*this, cfg::DirectionType::East, 3)->Lit(), SignLight::Open);

    // Undo and clear put the lights out again.
    ASSERT_TRUE(director->Undo());
    director->_clearBtn->OnClick().Invoke();
    EXPECT_EQ(SignOf(*this, cfg::DirectionType::South, 0)->Lit(), SignLight::Open);
}

TEST_F(DirectorHistory, ASolvedStageStoresItsTimeAndMovesAndAForcedWinStoresNone) {
    Enter(0);
    world.StepSeconds(3.0);
    Put(*this, 0, 0, 1); // one wrong move, taken back: it still counts
    ASSERT_TRUE(director->Undo());
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            Put(*this, row, column, Solution4[row][column]);
        }
    }
    const double solvedAfter = engine::Time::GameTime();
    world.StepSeconds(5.0);
    ASSERT_TRUE(director->IsCityBuilt());
    engine::PlayerPrefs::Reload();
    const auto best = GetBestRun(0);
    ASSERT_TRUE(best.has_value());
    EXPECT_EQ(best->moves, 17);
    EXPECT_NEAR(best->seconds, solvedAfter, 0.05);
    EXPECT_GT(best->seconds, 3.0f);

    engine::PlayerPrefs::SetInt("PlayingStage", 1);
    Reload();
    director->ForceWin();
    world.StepSeconds(5.0);
    ASSERT_TRUE(director->IsCityBuilt());
    EXPECT_FALSE(GetBestRun(1).has_value());
}

TEST_F(DirectorHistory, ARunIsTimedByTheClockWhereFramesWereCutShort) {
    Enter(0);
    // A stalled page: each frame really took half a second, of which the backend let 1/60 count.
    for (int frame = 0; frame < 20; ++frame) {
        world.GetRuntime().Step(1.0f / 60.0f, 0.5);
    }
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            Put(*this, row, column, Solution4[row][column]);
        }
    }
    world.StepSeconds(5.0);
    const auto best = GetBestRun(0);
    ASSERT_TRUE(best.has_value());
    EXPECT_NEAR(best->seconds, 10.0f, 0.1f) << "ten seconds of the clock passed, a third of one of game time";
}

// Pencil notes in the play scene: the notes mode taking palette clicks, notes hidden under blocks
// and shown again, auto-clear along a placed height's row and column, notes kept while a stage is
// left unsolved and dropped once it is solved, undo and redo of note changes, N on the keyboard and
// the settings switch of auto-clear.
#include "game/board/notes_mode.h"

#include "play_scene.h"

#include "engine/core/log.h"
#include "engine/input/key_code.h"
#include "engine/services/player_prefs.h"
#include "engine/ui/toggle.h"
#include "game/board/keyboard_play.h"
#include "game/board/note_markers.h"
#include "game/board/notes_auto_clear_switch.h"
#include "game/board/notes_prefs.h"

#include <gtest/gtest.h>

#include <vector>

using namespace skyline;
using board_testing::PlayScene;
using engine::PlayerPrefs;
using Heights = std::vector<int>;

namespace {

// The play scene with the notes mode on a HUD switch, the empty piece carrying four markers and a
// lobby to leave for.
struct NotesScene : PlayScene {
    NotesMode* notes = nullptr;
    engine::Toggle* notesSwitch = nullptr;

    NotesScene() {
        auto* markers = pieces[0]->AddComponent<NoteMarkers>();
        for (int h = 1; h <= 4; ++h) {
            engine::GameObject* marker =
                store.CreateGameObject("Note" + std::to_string(h), pieces[0]->GetTransform());
            marker->SetActive(false);
            markers->_markers.emplace_back(marker);
        }
        scenes.RegisterScene("Game", [this](engine::Scene& s) {
            BuildGame(s);
            engine::GameObject* button = s.CreateGameObject("NotesToggle", hud->GetTransform());
            PlaceInCanvas(*engine::RequireRectTransform(*button), {900, 2000}, {150, 100});
            button->AddComponent<engine::Image>();
            notesSwitch = button->AddComponent<engine::Toggle>();
            notes = s.CreateGameObject("NotesMode")->AddComponent<NotesMode>();
            notes->_director = director;
            notes->_notesToggle = notesSwitch;
            director->_notesMode = notes;
        });
        scenes.RegisterScene("Lobby", [](engine::Scene& s) { s.CreateGameObject("LobbyRoot"); });
    }

    void Mode(bool on) const { notesSwitch->SetIsOn(on); }
    // Selects the cell and clicks the palette, as a player does; the frame's end follows the board.
    void Place(int row, int column, int height) {
        Tap(row, column);
        Palette(height);
        world.Step();
    }
    void Note(int row, int column, std::initializer_list<int> heights) {
        const bool was = notes->IsOn();
        Mode(true);
        Tap(row, column);
        for (int h : heights) {
            Palette(h);
        }
        Mode(was);
        world.Step();
    }
    [[nodiscard]] Heights Shown(int row, int column) const { return notes->ShownNotes(row, column); }
    [[nodiscard]] Heights Kept(int row, int column) const { return notes->Notes().Heights(row, column); }
    // The markers the cell's piece shows; none for a piece without markers (a block).
    [[nodiscard]] NoteMask Markers(int row, int column) const {
        const auto* markers = At(row, column)->Building->GetComponent<NoteMarkers>();
        return markers ? markers->Shown() : 0;
    }
};

using PencilNotes = NotesScene;

TEST_F(PencilNotes, ThePaletteTogglesNotesOnTheSelectedEmptyCellInsteadOfPlacing) {
    Enter(0);
    Mode(true);
    Tap(1, 2);
    Palette(3);
    Palette(1);
    world.Step();
    EXPECT_EQ(Shown(1, 2), (Heights{1, 3}));
    EXPECT_EQ(Markers(1, 2), NoteBit(1) | NoteBit(3));
    EXPECT_EQ(Height(1, 2), 0);
    EXPECT_EQ(Highlighted(), -1);
    EXPECT_TRUE(At(1, 2)->Selected()); // the cell stays selected for its next note
    EXPECT_EQ(heard.Count("Drag"), 0);

    Palette(3);
    world.Step();
    EXPECT_EQ(Shown(1, 2), (Heights{1}));
    EXPECT_EQ(Markers(1, 2), NoteBit(1));
    Palette(0); // the empty height wipes the cell's notes
    world.Step();
    EXPECT_EQ(Shown(1, 2), Heights{});
    EXPECT_EQ(Markers(1, 2), 0u);

    Mode(false);
    Palette(2); // the cell is still selected: out of notes mode the palette places again
    EXPECT_EQ(Height(1, 2), 2);
}

TEST_F(PencilNotes, InNotesModeATapOnlySelectsAndAChosenHeightIsDropped) {
    Enter(0);
    Place(0, 0, 3);
    Palette(2); // height first: 2 is chosen and waits for a tap
    ASSERT_EQ(director->SelectedLevel(), 2);
    Mode(true);
    EXPECT_EQ(director->SelectedLevel(), -1);
    EXPECT_EQ(Highlighted(), -1);

    Tap(1, 1);
    EXPECT_EQ(Height(1, 1), 0);
    Tap(0, 0); // a block's height is not picked up to be copied
    EXPECT_EQ(director->SelectedLevel(), -1);
    Palette(4); // and no note goes on a block
    Tap(2, 2);
    world.Step();
    EXPECT_EQ(Kept(0, 0), Heights{});
    EXPECT_EQ(Height(2, 2), 0);
    EXPECT_EQ(Height(0, 0), 3);
}

TEST_F(PencilNotes, ABlockHidesTheCellsNotesAndAnEmptiedCellShowsThemAgain) {
    Enter(0);
    Note(2, 2, {1, 2});
    Place(2, 2, 4);
    EXPECT_EQ(Shown(2, 2), Heights{});
    EXPECT_EQ(Markers(2, 2), 0u);
    EXPECT_EQ(Kept(2, 2), (Heights{1, 2}));

    Place(2, 2, 0);
    EXPECT_EQ(Shown(2, 2), (Heights{1, 2}));
    EXPECT_EQ(Markers(2, 2), NoteBit(1) | NoteBit(2));

    // The clear button empties every cell: the notes show on the fresh empty pieces.
    Place(2, 2, 4);
    director->_clearBtn->OnClick().Invoke();
    world.Step();
    EXPECT_EQ(Markers(2, 2), NoteBit(1) | NoteBit(2));
}

TEST_F(PencilNotes, PlacingAHeightClearsItsNoteFromTheEmptyCellsOfItsRowAndColumnWhileAutoClearIsOn) {
    for (const bool autoClear : {true, false}) {
        SCOPED_TRACE(autoClear ? "auto-clear on" : "auto-clear off");
        PlayerPrefs::DeleteAll();
        if (!autoClear) {
            NotesPrefs::SetAutoClear(false);
        }
        Enter(0);
        Place(3, 0, 2); // a block in row 3 whose hidden note 3 stays
        for (auto [row, column] : {std::pair{1, 0}, {1, 3}, {0, 2}, {3, 2}, {2, 1}, {1, 2}}) {
            Note(row, column, {3, 4});
        }
        Note(3, 0, {3});
        Place(1, 2, 3);

        const Heights cleared = autoClear ? Heights{4} : Heights{3, 4};
        EXPECT_EQ(Shown(1, 0), cleared);
        EXPECT_EQ(Shown(1, 3), cleared);
        EXPECT_EQ(Shown(0, 2), cleared);
        EXPECT_EQ(Shown(3, 2), cleared);
        EXPECT_EQ(Markers(0, 2), autoClear ? NoteBit(4) : NoteBit(3) | NoteBit(4));
        EXPECT_EQ(Shown(2, 1), (Heights{3, 4})) << "off the row and the column";
        EXPECT_EQ(Kept(1, 2), (Heights{3, 4})) << "the placed cell's own notes are hidden, not cleared";
        Place(3, 0, 0);
        EXPECT_EQ(Shown(3, 0), Heights{}) << "nothing noted there: the block took its note";
    }
}

TEST_F(PencilNotes, NotesSurviveATripToTheLobbyAndARestartAndBelongToTheirStage) {
    Enter(0);
    Note(0, 1, {2, 4});
    Place(3, 3, 1);
    Note(3, 2, {3});

    scenes.LoadSceneNow("Lobby");
    world.Step();
    Reload();
    world.Step();
    EXPECT_EQ(Shown(0, 1), (Heights{2, 4}));
    EXPECT_EQ(Markers(0, 1), NoteBit(2) | NoteBit(4));
    EXPECT_EQ(Shown(3, 2), (Heights{3}));

    // A restart: the store is read back from its file.
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Reload();
    Reload();
    world.Step();
    EXPECT_EQ(Shown(0, 1), (Heights{2, 4}));

    PlayerPrefs::SetInt("PlayingStage", 1);
    Reload();
    world.Step();
    EXPECT_EQ(notes->Notes().Size(), 3);
    EXPECT_TRUE(notes->Notes().Empty());
}

TEST_F(PencilNotes, ASolvedStageDropsItsNotes) {
    Enter(0);
    Note(0, 0, {1, 2});
    ASSERT_TRUE(PlayerPrefs::HasKey(NotesPrefs::StageKey(0)));
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            Place(row, column, board_testing::Solution4[row][column]);
        }
    }
    world.StepSeconds(4.2);
    ASSERT_TRUE(director->IsCityBuilt());
    EXPECT_FALSE(PlayerPrefs::HasKey(NotesPrefs::StageKey(0)));
    EXPECT_TRUE(notes->Notes().Empty());

    Reload();
    world.Step();
    EXPECT_TRUE(notes->Notes().Empty());
}

TEST_F(PencilNotes, UndoAndRedoTakeNoteChangesBackWithTheMovesTheyBelongTo) {
    Enter(0);
    Note(1, 1, {2});
    Note(1, 0, {3});
    EXPECT_EQ(director->MoveCount(), 0) << "a note is no move of the run";
    Place(1, 2, 3); // takes the note 3 off [1, 0]
    ASSERT_EQ(Shown(1, 0), Heights{});

    ASSERT_TRUE(director->Undo()); // the placement, and the note it cleared
    world.Step();
    EXPECT_EQ(Height(1, 2), 0);
    EXPECT_EQ(Shown(1, 0), (Heights{3}));
    ASSERT_TRUE(director->Undo()); // the note itself
    world.Step();
    EXPECT_EQ(Shown(1, 0), Heights{});
    EXPECT_EQ(Markers(1, 0), 0u);
    EXPECT_EQ(Shown(1, 1), (Heights{2}));

    ASSERT_TRUE(director->Redo());
    ASSERT_TRUE(director->Redo());
    world.Step();
    EXPECT_EQ(Height(1, 2), 3);
    EXPECT_EQ(Shown(1, 0), Heights{});
    ASSERT_TRUE(director->Undo());
    world.Step();
    EXPECT_EQ(Shown(1, 0), (Heights{3})) << "the block that went takes nothing with it";

    Reload(); // what is stored follows the undo
    world.Step();
    EXPECT_EQ(Shown(1, 0), (Heights{3}));
    EXPECT_EQ(Shown(1, 1), (Heights{2}));
}

TEST_F(PencilNotes, NOnTheKeyboardSwitchesNotesModeAndTheHudSwitchFollows) {
    Enter(0);
    engine::GameObject* object = engine::CreateGameObject("Keyboard");
    auto* keys = object->AddComponent<KeyboardPlay>();
    keys->_director = director;
    keys->_windowManager = WindowManager::Instance();
    keys->_cursor = engine::CreateGameObject("Cursor");
    world.Step();

    world.PressKey(engine::KeyCode::N);
    world.Step();
    EXPECT_TRUE(notes->IsOn());
    EXPECT_TRUE(notesSwitch->IsOn());
    world.PressKey(engine::KeyCode::N);
    world.Step();
    EXPECT_FALSE(notes->IsOn());
    EXPECT_FALSE(notesSwitch->IsOn());
}

TEST_F(PencilNotes, StoredNotesThatDoNotFitTheBoardAreLeftOutWithAWarning) {
    engine::ScopedQuietLog quiet;
    engine::LogCapture log;
    PlayerPrefs::SetString(NotesPrefs::StageKey(0), "12,/3,"); // a 2 x 2 board's
    Enter(0);
    world.Step();
    EXPECT_TRUE(notes->Notes().Empty());
    EXPECT_EQ(log.CountContaining(engine::LogLevel::Warning, "\"notes.0\" do not fit the 4 x 4 board"), 1);
}

TEST_F(PencilNotes, TheSettingsSwitchShowsAndStoresAutoClear) {
    Enter(0);
    NotesPrefs::SetAutoClear(false);
    engine::GameObject* row = engine::CreateGameObject("AutoClearRow");
    row->SetActive(false);
    auto* toggle = row->AddComponent<engine::Toggle>();
    toggle->SetIsOnWithoutNotify(true);
    row->AddComponent<NotesAutoClearSwitch>()->_toggle = toggle;

    row->SetActive(true); // the window opens
    EXPECT_FALSE(toggle->IsOn());
    toggle->SetIsOn(true);
    EXPECT_TRUE(NotesPrefs::AutoClear());
    EXPECT_EQ(PlayerPrefs::GetInt(NotesPrefs::AutoClearKey, -1), 1);
}

} // namespace

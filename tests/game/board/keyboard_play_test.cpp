// Keyboard play through the real input path: every key ends in the same board as the pointer moves
// it stands for, the arrows follow the screen, and Escape closes windows before it asks to quit.
#include "game/board/keyboard_play.h"

#include "play_scene.h"

#include "engine/core/runtime.h"
#include "engine/input/key_code.h"
#include "game/board/notes_mode.h"
#include "game/ui/escape_key.h"
#include "game/ui/quit_window.h"
#include "game/ui/window_name.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <sstream>
#include <string>

using namespace skyline;
using board_testing::PlayScene;
using engine::KeyCode;

namespace {

// Raw pointers into the current scene: they are null until AddKeys has run, and AddKeys replaces
// them with the components it has just made. A test that reloads the stage must call it again
// before it sends a key or reads keys.
struct KeyboardScene : PlayScene {
    KeyboardPlay* keys = nullptr;
    EscapeKey* escape = nullptr;

    // The order matters: the quit window's template is registered before a key can ask for it, and
    // AddKeys comes last because it hands over the director, which belongs to the stage just
    // entered.
    void EnterWithKeys(int stage, bool firstPlay = false) {
        RegisterQuitWindow();
        Enter(stage, firstPlay);
        AddKeys();
    }

    // The keyboard's components, as the scene builder adds them; again after every reload.
    void AddKeys() {
        engine::GameObject* object = engine::CreateGameObject("Keyboard");
        keys = object->AddComponent<KeyboardPlay>();
        keys->_director = director;
        keys->_windowManager = WindowManager::Instance();
        keys->_cursor = engine::CreateGameObject("Cursor");
        escape = object->AddComponent<EscapeKey>();
        escape->_windowManager = WindowManager::Instance();
        // A frame passes with the new components in the scene before the first key arrives.
        world.Step();
    }

    // Builds a bare window with its two buttons as children and registers it as a prefab, so that
    // the Escape test has a quit window to open and a button to click.
    void RegisterQuitWindow() {
        engine::Scene& templates = engine::Resources::TemplateStore();
        engine::GameObject* window = templates.CreateGameObject("QuitWindow");
        auto* quit = window->AddComponent<QuitWindow>();
        quit->_closeBtn =
            templates.CreateGameObject("Stay", window->GetTransform())->AddComponent<engine::Button>();
        quit->_quitBtn =
            templates.CreateGameObject("Quit", window->GetTransform())->AddComponent<engine::Button>();
        engine::Resources::Register("Prefabs/UI/Window/QuitWindow", *window);
    }

    // The modifiers go down before the key and come up after it, so the key is read while they are
    // held. Both are released whether or not they were pressed, so none stays down for the next
    // key, and the closing step lets the board follow.
    void Press(KeyCode key, bool ctrl = false, bool shift = false) {
        if (ctrl) {
            world.KeyDown(KeyCode::LeftControl);
        }
        if (shift) {
            world.KeyDown(KeyCode::LeftShift);
        }
        world.PressKey(key);
        world.KeyUp(KeyCode::LeftControl);
        world.KeyUp(KeyCode::LeftShift);
        world.Step();
    }

    // "3" a digit, "U" "D" "L" "R" arrows, "E" Return, "S" Space, "B" Backspace, "X" Delete, "T",
    // "Q", "[", "^Z" Ctrl+Z, "^^Z" Ctrl+Shift+Z, "^Y" Ctrl+Y, "Esc".
    void Keys(const std::string& script) {
        std::istringstream in(script);
        for (std::string key; in >> key;) {
            // The order of the branches counts: "^^Z" has to be matched before the general '^'
            // case, which would cut it to "^Z" and look that up as a key name.
            if (key == "Esc") {
                Press(KeyCode::Escape);
            } else if (key == "^^Z") {
                Press(KeyCode::Z, true, true);
            } else if (key[0] == '^') {
                // The name after '^' is looked up and dereferenced unchecked, so a script may use
                // just names KeyFromName knows. "^3" becomes the key 3 with Ctrl held.
                Press(*engine::KeyFromName(key.substr(1)), true);
            } else {
                // A token without a letter of its own in the list below goes by its first
                // character alone, as a one-character string: "3" and "[" name themselves. Since
                // "E" is taken by Return, the letter E has to be sent through Press.
                const char named[] = {key[0], 0};
                const std::string name = key == "U"   ? "Up"
                                         : key == "D" ? "Down"
                                         : key == "L" ? "Left"
                                         : key == "R" ? "Right"
                                         : key == "E" ? "Return"
                                         : key == "S" ? "Space"
                                         : key == "B" ? "Backspace"
                                         : key == "X" ? "Delete"
                                                      : std::string(named);
                Press(*engine::KeyFromName(name));
            }
        }
    }

    // Where the cell's slot shows on the screen.
    [[nodiscard]] glm::vec2 ScreenOf(int row, int column) const {
        const glm::vec3 p = camera->WorldToScreenPoint(At(row, column)->GetTransform()->Position());
        return {p.x, p.y};
    }
};

// The board, marks, selection and highlight after a run, to compare a key run with a pointer run.
std::string Outcome(const PlayScene& scene) {
    // Each cell gives its height, "!" if warned, "*" if selected and a space, and "/" ends a row:
    // a lone selected 3 on [0, 0] of a 4 x 4 board starts "3* 0 0 0 /". The keyboard cursor is
    // left out on purpose of the comparison, as a pointer run has none.
    std::string text;
    const int n = scene.director->Slots().Size();
    for (int row = 0; row < n; ++row) {
        for (int column = 0; column < n; ++column) {
            const Slot* slot = scene.At(row, column);
            text += std::to_string(slot->GetBuildingLevel()) + (slot->Building->Warning ? "!" : "") +
                    (slot->Selected() ? "*" : "") + " ";
        }
        text += "/";
    }
    return text + " level " + std::to_string(scene.director->SelectedLevel()) + " lock " +
           std::to_string(scene.director->IsSlotLock()) + " highlight " + std::to_string(scene.Highlighted());
}

using Keyboard = KeyboardScene;

} // namespace

TEST_F(Keyboard, EachKeyEndsInTheBoardItsPointerMovesMake) {
    struct Case {
        const char* name;
        const char* keys;    // the first key only shows the cursor, on [0, 0]
        const char* pointer; // "p3" palette 3, "t01" a tap on cell [0, 1]
    };
    // In the warned case, 2 goes on [0, 0], U moves to [0, 1] and a second 2 there repeats the
    // height in row 0. D then returns to [0, 0], where Enter acts as the tap t00 that removes the
    // warned block.
    const Case cases[] = {
        {"DigitThenEnterIsHeightFirst", "R 3 E", "p3 t00"},
        {"EnterThenDigitIsSlotFirst", "R E 2", "t00 p2"},
        {"SpaceTapsToo", "R 1 S", "p1 t00"},
        {"BackspaceEmptiesAFilledCell", "R 3 E B", "p3 t00 t00 p0"},
        {"DeleteEmptiesTooAndLeavesAnEmptyCellAlone", "R 3 E X X", "p3 t00 t00 p0"},
        {"EnterOnAWarnedBuildingRemovesIt", "R 2 E U 2 E D E", "p2 t00 p2 t01 t00"},
        {"ADigitBeyondThePaletteChoosesNothing", "R 9 E", "t00"},
        {"ZeroChoosesTheEmptyPiece", "R 4 E 0 E", "p4 t00 p0 t00"},
    };
    EnterWithKeys(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both runs start from a fresh load, so neither sees the blocks, the selection or the
        // chosen height of the run before it.
        Reload();
        std::istringstream moves(c.pointer);
        for (std::string move; moves >> move;) {
            if (move[0] == 'p') {
                // Subtracting '0' turns one character into its number, so moves are limited to
                // single digits: "p3" gives 3, "t01" gives row 0 and column 1.
                Palette(move[1] - '0');
            } else {
                Tap(move[1] - '0', move[2] - '0');
            }
        }
        const std::string byPointer = Outcome(*this);
        Reload();
        AddKeys();
        Keys(c.keys);
        EXPECT_EQ(Outcome(*this), byPointer);
    }
}

TEST_F(Keyboard, ArrowsMoveTheCursorTheWayTheyPointOnTheScreenAndStopAtTheEdge) {
    EnterWithKeys(0);
    EXPECT_EQ(keys->Cursor(), std::nullopt);
    EXPECT_FALSE(keys->_cursor->ActiveSelf());
    Tap(1, 1); // away from the edges: the cursor starts on the selected slot
    Keys("U"); // shows the cursor only
    ASSERT_EQ(keys->Cursor(), (puzzle::CellIndex{1, 1}));
    EXPECT_TRUE(keys->_cursor->ActiveSelf());
    // The cursor hangs under the slot it marks, so it turns along with the board.
    EXPECT_EQ(keys->_cursor->GetTransform()->Parent(), At(1, 1)->GetTransform());

    // Presses one arrow and compares the cursor's step with the wanted direction, a unit vector
    // with y up the screen. The cursor must be showing already, since its cell is read before the
    // key.
    const auto check = [&](const char* key, glm::vec2 way) {
        const puzzle::CellIndex from = *keys->Cursor();
        Keys(key);
        const puzzle::CellIndex to = *keys->Cursor();
        // Stops the check when the cursor stayed put: normalizing a zero step below would give no
        // usable direction.
        ASSERT_NE(to, from) << key;
        const glm::vec2 moved = ScreenOf(to.Row, to.Column) - ScreenOf(from.Row, from.Column);
        // The dot product of two unit vectors is the cosine of the angle between them, so above
        // 0.7 means within about 45 degrees. That leaves room for the camera's slant while still
        // telling the four directions apart.
        EXPECT_GT(glm::dot(glm::normalize(moved), way), 0.7f) << key;
        // Row and column distances add up to 1 just for a direct neighbour, which rules out
        // diagonal steps and jumps.
        EXPECT_EQ(std::abs(to.Row - from.Row) + std::abs(to.Column - from.Column), 1) << key;
    };
    // Up, right, down, left walks a small loop, so the cursor keeps clear of the edges that would
    // stop it.
    check("U", {0, 1});
    check("R", {1, 0});
    check("D", {0, -1});
    check("L", {-1, 0});

    // Turned half round, the board's axes point the other way on the screen; the keys do not.
    drager->_rotate_h->SetLocalEulerAngles({0, 180, 0});
    check("U", {0, 1});
    check("L", {-1, 0});

    // Six presses are more than a side of four cells needs, so the cursor is at the edge wherever
    // it started. One more press must neither wrap round nor hide it.
    for (int i = 0; i < 6; ++i) {
        Keys("U");
    }
    const puzzle::CellIndex edge = *keys->Cursor();
    Keys("U");
    EXPECT_EQ(keys->Cursor(), edge);
}

TEST_F(Keyboard, CtrlKeysUndoAndRedoAndTSwitchesTheTopView) {
    EnterWithKeys(0);
    engine::GameObject* topView = engine::CreateGameObject("TopView");
    topView->SetActive(false);
    drager->_topviewCameraObj = topView;

    // Leaves 2 on [0, 0] and 3 on [0, 1], two moves to take back one by one.
    Keys("R 2 E U 3 E");
    ASSERT_EQ(Height(0, 1), 3);
    Keys("^Z");
    EXPECT_EQ(Height(0, 1), 0);
    // The 3 is already undone, so this undoes the 2 and puts it back with Ctrl+Shift+Z. The 3
    // still waits to be redone, which Ctrl+Y does next.
    Keys("^Z ^^Z");
    EXPECT_EQ(Height(0, 0), 2);
    Keys("^Y");
    EXPECT_EQ(Height(0, 1), 3);
    // With nothing left to redo, the key must pass without effect.
    Keys("^Y");
    EXPECT_EQ(director->RedoCount(), 0u);
    Keys("^3"); // Ctrl with a digit chooses nothing
    EXPECT_EQ(director->SelectedLevel(), -1);

    Keys("T");
    EXPECT_TRUE(topView->ActiveSelf());
    Keys("T");
    EXPECT_FALSE(topView->ActiveSelf());
}

TEST_F(Keyboard, BoardKeysWaitWhileAWindowIsOpenAndEscapeClosesItFirst) {
    EnterWithKeys(0, /*firstPlay=*/true);
    ASSERT_TRUE(WindowManager::Instance()->IsWindowOpen(WindowName::HelpWindow));
    // These keys would show the cursor, choose 3 and place it if the window did not hold them
    // back.
    Keys("R 3 E");
    EXPECT_EQ(keys->Cursor(), std::nullopt);
    EXPECT_EQ(director->SelectedLevel(), -1);

    // One press does one thing: it closes the help window and must not open the quit question as
    // well.
    Keys("Esc");
    EXPECT_FALSE(WindowManager::Instance()->IsWindowOpen(WindowName::HelpWindow));
    EXPECT_FALSE(WindowManager::Instance()->IsWindowOpen(WindowName::QuitWindow));
    Keys("Esc"); // nothing open: ask
    ASSERT_TRUE(WindowManager::Instance()->IsWindowOpen(WindowName::QuitWindow));
    Keys("Esc"); // the question closes: play on
    EXPECT_FALSE(WindowManager::Instance()->IsWindowOpen(WindowName::QuitWindow));
    EXPECT_FALSE(engine::Runtime::Current().QuitRequested());

    Keys("Esc");
    auto* quit = WindowManager::Instance()->FindWindow<QuitWindow>(WindowName::QuitWindow);
    ASSERT_NE(quit, nullptr);
    // Escape by itself has not asked the runtime to quit so far; the click on this button does.
    quit->_quitBtn->OnClick().Invoke();
    EXPECT_TRUE(engine::Runtime::Current().QuitRequested());
}

TEST_F(Keyboard, TheCursorHidesAtTheSolvingMove) {
    EnterWithKeys(1); // 3 x 3 without clues: any Latin square
    const int square[3][3] = {{1, 2, 3}, {2, 3, 1}, {3, 1, 2}};
    // Cells are counted row by row: cell 5 is row 1, column 2 and takes a 1. Stopping before cell
    // 8 leaves [2, 2] open, so the board is one move from solved.
    for (int cell = 0; cell < 8; ++cell) {
        Palette(square[cell / 3][cell % 3]);
        Tap(cell / 3, cell % 3);
    }
    Keys("R");
    ASSERT_TRUE(keys->Cursor());
    Palette(square[2][2]);
    Tap(2, 2);
    world.Step();
    EXPECT_EQ(keys->Cursor(), std::nullopt) << "the board takes no more keys on its way to the city";
    EXPECT_FALSE(keys->_cursor->ActiveSelf());
    world.StepSeconds(5.0);
    ASSERT_TRUE(director->IsCityBuilt());
    EXPECT_EQ(keys->Cursor(), std::nullopt);
}

TEST_F(Keyboard, HShowsAHintThatLeavesTheBoardAsItIsAndGoesWithTheNextMove) {
    EnterWithKeys(0);
    director->_hintText = engine::CreateGameObject("HintText")->AddComponent<engine::Text>();
    engine::GameObject* marker = engine::CreateGameObject("HintMarker");
    engine::CreateGameObject("Height", marker->GetTransform())->AddComponent<engine::TextMesh>();
    director->_hintMarker = marker;
    const std::string before = Outcome(*this);

    Keys("H");
    // This is a copy, so the first hint can still be read after the director has dropped it.
    const std::optional<BoardHint> hint = director->CurrentHint();
    ASSERT_TRUE(hint.has_value());
    EXPECT_EQ(Outcome(*this), before) << "a hint changes nothing on the board";
    EXPECT_EQ(hint->height, board_testing::Solution4[hint->row][hint->col]);
    EXPECT_TRUE(marker->ActiveSelf());
    EXPECT_EQ(marker->GetTransform()->Parent(), At(hint->row, hint->col)->GetTransform());
    EXPECT_EQ(marker->GetComponentInChildren<engine::TextMesh>()->Text(), std::to_string(hint->height));
    EXPECT_EQ(director->_hintText->GetText(), director->HintWords());
    EXPECT_NE(director->HintWords().find(std::to_string(hint->height)), std::string::npos);

    // Follows the hint itself, which retires it; the next H must then point to another cell, as
    // this one is filled.
    Palette(hint->height);
    Tap(hint->row, hint->col);
    EXPECT_FALSE(director->CurrentHint().has_value());
    EXPECT_FALSE(marker->ActiveSelf());
    EXPECT_EQ(director->_hintText->GetText(), "");
    Keys("H");
    ASSERT_TRUE(director->CurrentHint().has_value());
    EXPECT_NE(std::pair(director->CurrentHint()->row, director->CurrentHint()->col),
              std::pair(hint->row, hint->col));
}

TEST_F(Keyboard, BackspaceEmptiesABlockInNotesModeTooAndLeavesNoCellWaiting) {
    EnterWithKeys(0);
    auto* notes = engine::CreateGameObject("Notes")->AddComponent<NotesMode>();
    // The link goes both ways: the mode knows the director, and the director knows the mode.
    notes->_director = director;
    director->_notesMode = notes;
    world.Step();
    Keys("R 3 E");
    ASSERT_EQ(Height(0, 0), 3);
    notes->SetOn(true);
    Keys("B");
    EXPECT_EQ(Height(0, 0), 0);
    EXPECT_FALSE(director->IsSlotLock()) << "as Backspace leaves it with notes off";
    notes->SetOn(false);
    // If [0, 0] were still locked and waiting, this click would put a 2 there.
    Palette(2);
    EXPECT_EQ(Height(0, 0), 0) << "no cell was left waiting for a height";
}

TEST_F(Keyboard, QEAndBracketsTurnTheBoardAQuarterAndOnlyTheTurnsOutliveTheSolvingMove) {
    EnterWithKeys(1); // 3 x 3 without clues: any Latin square
    // The remainder brings the angle into -180 to 180, so a quarter turn to the right reads as -90
    // even when the Euler angle comes out as 270.
    const auto yaw = [&] {
        return std::remainder(engine::QuatToEuler(drager->_rotate_h->LocalRotation()).y, 360.0f);
    };
    Keys("Q");
    world.StepSeconds(0.3);
    EXPECT_NEAR(yaw(), 90.0f, 0.5f) << "Q turns as a drag to the left";
    // E and "]" follow each other without waiting for the first turn to end, and both must count:
    // 90 less two quarters is -90.
    Press(KeyCode::E); // "E" in Keys is Return
    Keys("]");
    world.StepSeconds(0.5);
    EXPECT_NEAR(yaw(), -90.0f, 0.5f);
    Keys("[");
    world.StepSeconds(0.3);
    EXPECT_NEAR(yaw(), 0.0f, 0.5f);

    const int square[3][3] = {{1, 2, 3}, {2, 3, 1}, {3, 1, 2}};
    for (int cell = 0; cell < 9; ++cell) {
        Palette(square[cell / 3][cell % 3]);
        Tap(cell / 3, cell % 3);
    }
    ASSERT_TRUE(director->IsSolved());
    world.StepSeconds(0.6); // the board is back at rest; the settle view waits
    // On an unsolved board these keys would show the cursor, place a 2, empty the cell, choose the
    // empty piece and undo. Here the finished square has to stay as it is.
    Keys("R 2 E B 0 ^Z");
    for (int cell = 0; cell < 9; ++cell) {
        EXPECT_EQ(Height(cell / 3, cell % 3), square[cell / 3][cell % 3]) << "cell " << cell;
    }
    EXPECT_EQ(keys->Cursor(), std::nullopt);
    Keys("Q");
    world.StepSeconds(0.3);
    EXPECT_NEAR(yaw(), 90.0f, 0.5f) << "turning the view is no move";
}

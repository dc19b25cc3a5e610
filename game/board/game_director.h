// The component that runs the play scene "Game". Before the first frame it sets up the playing
// stage: the pools of pieces, the board with its clue signs, the stage number, the sky colour, its
// listeners and the help window on a first play. During play it turns taps on pieces and palette
// clicks into moves, keeps the warning marks up to date and checks the board after every placement;
// a solved board is turned back to rest, and the end of that starts the victory: the plain blocks
// become a stored city and the win window leads to the next stage.
//
// From the solving move until the city stands the board takes no move (taps, palette, clear, undo,
// redo, hints, notes) and the HUD stands down (OnBoardSolved): whatever the board holds then is what
// gets stored. The city is drawn at the solving move, so a quit before it stands (the window
// closed, the quit window, a SIGTERM) still stores it; the city, its unlock and the best run go to
// the store in one save.
//
// A move works in either order. Height first: a palette click chooses a height, a tap on a piece
// puts it there. Slot first: a tap selects a slot (it waits, locked, for a height), a palette click
// fills it. With no height chosen, a tap on a warned building removes it.
//
// Every move that changes the board (a placement, a removal, a clear) is kept for undo and redo;
// undoing puts the pieces back through the same pools and runs the same check as a placement. After
// every change the clue signs whose line is full light up as met or broken.
//
// Board frame: row index along +x of the board root, column index along +z; East is +x, North +z.
// Board construction lives in game_director_board.cpp, the moves in game_director_moves.cpp and
// the victory in game_director_victory.cpp, undo, redo and the signs' lights in
// game_director_history.cpp, hints in game_director_hint.cpp.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/sequence.h"
#include "engine/core/transform.h"
#include "engine/physics/raycast_hit.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/audio/audio_mgr.h"
#include "game/board/board_hint.h"
#include "game/board/building_cell.h"
#include "game/board/hint_words.h"
#include "game/board/info_board.h"
#include "game/board/move_history.h"
#include "game/board/notes_mode.h"
#include "game/board/slot_grid.h"
#include "game/camera/board_framing.h"
#include "game/camera/point_drag_rotate_object.h"
#include "game/data/best_times.h"
#include "puzzle/cfg/stage.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace skyline {

class GameDirector : public engine::Component {
public:
    // Set by the scene builder.
    engine::Ref<PointDragRotateObject> _drager;         // turns the board; its recovery ends in the victory
    engine::Ref<engine::Camera> _camera;                // views the board; its field of view follows the size
    engine::Ref<engine::Transform> _slotRoot;           // board root: parent of the slots and the foundation
    engine::Ref<engine::GameObject> _soltTemplate;      // one slot, with Slot on its root
    float _slotWidth = 1.0f;                            // between neighbouring slot centres, in root units
    std::vector<BuildingCell> _buildingTemplates;       // one per height 0..N: pool, piece template, height
    engine::Ref<engine::GameObject> _buildEffect;       // switched on when the victory starts
    engine::Ref<engine::GameObject> _infoBoardTemplate; // one clue sign, with InfoBoard on its root
    engine::Ref<engine::GameObject> _baseUI;            // the HUD, hidden once the city stands
    engine::Ref<engine::Text> _stageText;               // "Level n"
    engine::Ref<engine::Button> _clearBtn;              // empties the board
    engine::Ref<engine::Camera> _skyCamera;             // its background is the stage's sky
    engine::Ref<NotesMode> _notesMode;                  // pencil notes; while on, it takes palette clicks
    engine::Ref<engine::Button> _undoBtn;               // optional: takes back the last move
    engine::Ref<engine::Button> _redoBtn;               // optional: makes the last undone move again
    engine::Ref<engine::Button> _hintBtn;               // optional: shows a hint
    engine::Ref<engine::Text> _hintText;                // optional: the hint in words, on the HUD
    engine::Ref<engine::GameObject> _hintPlate;         // optional: behind the words, shown with them
    engine::Ref<engine::GameObject> _hintMarker;        // optional: rides on the hinted cell's top
    engine::Ref<BoardFraming> _framing;                 // optional: frames the board once it is built

    // --- board construction ---------------------------------------------------------------------

    // Builds the grid, each slot holding the empty piece, and returns N.
    int CreateSlots(const cfg::Stage& stage);
    // Places the foundation for a board of that size under the board root and sets the camera's
    // field of view. Without a layout setting for the size neither changes, with one warning line.
    void AutoFixLayout(int length);
    // One sign per non-zero clue, on the first slot a viewer on that side meets along the clue's line.
    void CreatInfoBoard(const cfg::Stage& stage);

    // --- moves ----------------------------------------------------------------------------------

    // Drag recovery, taps, palette clicks and the clear button, each added once per call.
    void RegisterListensers();
    // A tap's hit: counts only on a collider tagged "Building".
    void OnBuildingClick(const engine::RaycastHit& hit);
    void OnPlaceClick(int heightLevel);
    // Empties every slot; the chosen height and the lock stay as they were, and nothing is checked.
    void OnClearBtnClick();
    // Fills the board with height 3 and starts the recovery without any check: a debug shortcut to
    // the victory, on the debug overlay as "Force win" until a victory is under way.
    void ForceWin();
    // Empties one cell the way a player does with the slot first: the cell's piece is selected as a
    // tap selects it, then height 0 fills it as the palette's 0 would, in notes mode too. A cell
    // that is empty stays as it is.
    void EmptySlot(int row, int column);

    // --- history --------------------------------------------------------------------------------

    // Put the board back as it was before the last move / after the last undone one, through the
    // pools, and run the placement's check (a redo that solves the board starts the recovery). A
    // half-made move (a selected slot, a chosen height) is dropped. False, changing nothing, when
    // there is nothing to take back or redo, or once the board is on its way to the victory.
    bool Undo();
    bool Redo();
    [[nodiscard]] std::size_t UndoCount() const { return _history.UndoCount(); }
    [[nodiscard]] std::size_t RedoCount() const { return _history.RedoCount(); }
    // The moves made so far on this stage, redone ones included; undoing takes none away.
    [[nodiscard]] int MoveCount() const { return _moveCount; }

    // --- hints ----------------------------------------------------------------------------------

    // Shows the next cell that reasoning from the signs settles and the board does not hold yet,
    // with the height and the reason in the player's words (kept true as the view turns); the
    // board itself is left as it is. The hint goes with the next change of the board. False,
    // showing nothing, once there is nothing to hint (a solved board, a victory under way), or
    // only a line that says so when no step follows by reasoning alone.
    bool ShowHint();
    [[nodiscard]] const std::optional<BoardHint>& CurrentHint() const { return _hint; }
    // What the HUD says of the hint now; empty while nothing is said.
    [[nodiscard]] const std::string& HintWords() const { return _hintWords; }

    // One clue sign and the line it reads.
    struct ClueSign {
        engine::Ref<InfoBoard> board;
        cfg::DirectionType side = cfg::DirectionType::East;
        int line = 0;
        int clue = 0;
    };
    [[nodiscard]] const std::vector<ClueSign>& Signs() const { return _signs; }

    // Forgets the chosen height and clears the palette highlight; the lock and selection stay.
    void DropChosenHeight();

    // --- victory --------------------------------------------------------------------------------

    // The end of the board's recovery: starts IPopSettleWindow, unless a victory is already under
    // way, the city stands, or the board, checked once more, is not solved (one error line: no city
    // is ever built on a board that breaks the rules; a forced one passes).
    void OnDragerBack();
    // Effect and "Hit"; 2 s; StartBuild; 0.89 s; "Ribbon" and the win window, whose close action
    // moves on to the next stage (the first after the last) and reloads the play scene.
    engine::Sequence IPopSettleWindow();
    // The win window's button: the table's next stage, the lobby after the day's block, or the
    // next endless block of the same choice.
    static void GoOnAfterWin();
    // Every plain block becomes the detailed building drawn for it at the solving move, picked at
    // random from "Prefabs/Building/{Theme}/{h}/"; the city is stored row by row with its unlock
    // and best run, the HUD hides and OnCreateCityComplete is raised.
    void StartBuild();

    // --- state ----------------------------------------------------------------------------------

    [[nodiscard]] const SlotGrid& Slots() const { return _slots; }
    // The chosen height; -1 for none.
    [[nodiscard]] int SelectedLevel() const { return _selectedLevel; }
    // A slot was selected by a tap and waits for a height from the palette.
    [[nodiscard]] bool IsSlotLock() const { return _IsSlotLock; }
    [[nodiscard]] bool IsCityBuilt() const { return _cityBuilt; }
    // From the solving move (or a forced win) on: the board is on its way to the city, takes no more
    // moves, and a quit stores the city.
    [[nodiscard]] bool IsSolved() const { return _solved; }
    // The block materials of the stage's theme; entry h-1 colours height h.
    [[nodiscard]] const std::vector<std::shared_ptr<engine::Material>>& BlockMaterials() const {
        return _prebuildingMaterials;
    }

    // The run that built the city, once it is stored after a solved (not forced) board.
    [[nodiscard]] const std::optional<StageRun>& FinishedRun() const { return _finishedRun; }
    // The hints shown and the clashes made so far in this stage, and the stars of its solve (0
    // until the city stands, and for a forced board).
    [[nodiscard]] int HintsShown() const { return _hintsShown; }
    [[nodiscard]] int ClashesMade() const { return _clashesMade; }
    [[nodiscard]] int SolveStars() const { return _solveStars; }

    void Fields(engine::FieldVisitor& visit) override;

protected:
    void Start() override;
    void LateUpdate() override;
    void OnGUI() override;
    void OnDestroy() override;

private:
    // The record the board is checked against, fetched afresh each time: a reloaded table may have
    // replaced the one seen at set-up. Null while no table is loaded.
    [[nodiscard]] const cfg::Stage* PlayingStage() const;
    // The set-up's sky: "#" + SkyColor as an HTML colour; one that does not parse keeps the
    // camera's background, with a warning.
    void ApplySkyColor(const cfg::Stage& stage);

    // While notes mode is on, the palette writes notes and taps only select.
    [[nodiscard]] bool InNotesMode() const;
    // The first entry of that height, or the all-zero record that places the empty piece.
    [[nodiscard]] BuildingCell FindBuildingCell(int level) const;
    // The block material of the entry's height; none for the empty piece or past the theme's list.
    [[nodiscard]] std::shared_ptr<engine::Material> MaterialFor(const BuildingCell& entry) const;
    // The tapped slot, just selected: it takes the chosen height, or a warned building goes, or it
    // waits (locked) for a height. Whether a height was placed, so the board is to be checked.
    bool OnSlotTapped(Slot& slot);
    // Puts height `level` into the slot when it is selected.
    void PlaceLevel(Slot& slot, int level);
    // The slot-first move's second half: the selected slot takes the height, the lock goes, and the
    // board is checked.
    void PlaceIntoSelectedSlot(int heightLevel);
    void ForceEverySlot(PoolType type, int level);
    void StartRecovery();

    // The solving move (or a forced win): the board locks and the city is drawn, then the recovery.
    void BeginVictory();
    // Locks the board, keeps the run, draws the city and makes a quit store it; the HUD stands down.
    void LockForVictory();
    // Picks each cell's detailed building of its height, row by row; a height without buildings
    // keeps its plain block (one error line per cell) and stores an empty entry.
    void DrawCity();
    // The city, its unlock and the best run into the store, in one save; once.
    void StoreVictory();
    static void PlayShortSound(AudioMgr::SoundIndex sound);
    // A vibration, when the player's setting has it, for what the hand should feel: a clash, the win.
    static void VibrateForPlayer();

    // The rules on `_slots`; each check is false without a playing stage.
    bool CheckUniqueOnLine(const cfg::Stage& stage);
    [[nodiscard]] bool CheckCurrentOnLine(const cfg::Stage& stage) const;
    bool CheckResult();

    [[nodiscard]] BoardHeights Heights() const;
    // The heights and the notes, as the history keeps them.
    [[nodiscard]] BoardState State() const;
    // Keeps a move that changed the board, lights the signs and vibrates when the move made a clash.
    // A change of notes alone is kept for undo but is no move of the run.
    void AfterMove(const BoardState& before);
    // Row-major, whether each block of these heights shares its height with another in its row or
    // column; all false without a playing stage or for heights that are not of this board.
    [[nodiscard]] std::vector<bool> ClashingBlocks(const BoardHeights& heights) const;
    // Forces every cell whose height differs into that height and puts the notes back, drops the
    // half-made move, lights the signs and runs the placement's check.
    void ApplyState(const BoardState& state);
    // Moves and the history are open until the board is solved.
    [[nodiscard]] bool HistoryOpen() const;
    void RefreshSigns();
    void HideHint();
    // The words on the HUD, their plate shown while there are any.
    void ShowHintWords(const std::string& words);
    void RefreshHintWords();
    // Where the signs and the line the hint's step read stand on the screen now.
    [[nodiscard]] HintPlaces HintPlacesSeen(const BoardHint& hint) const;
    // The sign of that clue at an end of a board line (rows, then columns), the one nearest the cell.
    [[nodiscard]] const ClueSign* SignOnLine(int boardLine, int clue, int row, int col) const;

    SlotGrid _slots;
    bool _IsSlotLock = false;
    int _selectedLevel = -1;
    std::vector<std::shared_ptr<engine::Material>> _prebuildingMaterials; // entry h-1 colours height h
    engine::SequenceHandle _victory;
    bool _cityBuilt = false;

    // One cell's building of the city, drawn at the solving move: the template and its path as
    // stored; none for a cell that keeps its plain block.
    struct CityCell {
        engine::Ref<engine::GameObject> building;
        std::string path;
    };
    bool _solved = false;
    std::vector<CityCell> _city; // row by row, once drawn
    std::optional<StageRun> _solvedRun;
    bool _victoryStored = false;
    engine::Runtime::HookId _storeOnQuit = 0;

    MoveHistory _history;
    std::vector<ClueSign> _signs;
    int _moveCount = 0;
    // Clock time, so a run is timed as the player lived it even where frames were cut short.
    double _startedAt = 0.0;  // of the set-up
    double _lastMoveAt = 0.0; // of the last move that changed the board
    bool _forced = false;     // the board was forced (debug): its victory sets no best time
    std::optional<StageRun> _finishedRun;
    int _hintsShown = 0;
    int _clashesMade = 0;
    int _solveStars = 0;
    std::optional<BoardHint> _hint;
    std::string _hintWords;
};

} // namespace skyline

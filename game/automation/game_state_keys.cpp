#include "game/automation/game_state_keys.h"

#include "engine/core/runtime.h"
#include "engine/services/player_prefs.h"
#include "game/audio/prefs_key.h"
#include "game/automation/widget_report.h"
#include "game/board/block_numbers.h"
#include "game/board/build_flyer.h"
#include "game/board/game_director.h"
#include "game/board/keyboard_play.h"
#include "game/board/notes_mode.h"
#include "game/board/place_mgr.h"
#include "game/camera/board_framing.h"
#include "game/camera/point_drag_rotate_object.h"
#include "game/camera/screen_shape.h"
#include "game/data/best_stars.h"
#include "game/data/best_times.h"
#include "game/data/daily_record.h"
#include "game/data/game_data_manager.h"
#include "game/flow/block_maker.h"
#include "game/flow/game_mgr.h"
#include "game/lobby/block_chooser.h"
#include "game/lobby/lobby.h"
#include "game/scenery/car_manager.h"
#include "game/scenery/tree_manager.h"
#include "game/ui/base_ui.h"
#include "game/ui/guide.h"
#include "game/ui/window_base.h"
#include "puzzle/board_size.h"
#include "puzzle/grader.h"
#include "puzzle/sign_light.h"

#include <algorithm>
#include <optional>

namespace skyline {
namespace {

using Json = nlohmann::ordered_json;
using engine::PlayerPrefs;

// Found without creating: Instance() would add a manager to a scene that has none.
template <class T> T* Find() { return engine::FindObjectOfType<T>(); }

// The director's grid, when a board has been built.
const SlotGrid* Board() {
    const GameDirector* director = Find<GameDirector>();
    // The pointer leads into the director's own grid, so it is good only for the call that asked
    // for it.
    return director && director->Slots().Size() > 0 ? &director->Slots() : nullptr;
}

// One value per cell, rows of columns, as the director walks _slots.
template <class Cell> std::optional<Json> BoardRows(Cell cell) {
    const SlotGrid* board = Board();
    // Callers rely on this check and pass only a way to read one cell. A 2 x 2 board of heights
    // comes out as [[1,0],[2,3]], the outer index being the row.
    if (!board) {
        return std::nullopt;
    }
    Json rows = Json::array();
    for (int row = 0; row < board->Size(); ++row) {
        Json line = Json::array();
        for (int column = 0; column < board->Size(); ++column) {
            line.push_back(cell(*board, row, column));
        }
        rows.push_back(std::move(line));
    }
    return rows;
}

// The clue lists as the stage table writes them.
Json CluesOf(const cfg::Stage& stage) {
    Json clues = Json::array();
    for (const cfg::DrectionTip& tip : stage.DrectionTips()) {
        clues.push_back(Json{{"direction", static_cast<int>(tip.Direction())}, {"amount", tip.Amount()}});
    }
    return clues;
}

std::optional<Json> StageKey() {
    const GameDataManager* data = Find<GameDataManager>();
    if (!data || (data->StageCount() == 0 && !data->Block())) {
        return std::nullopt;
    }
    const int index = data->StageIndex();
    const cfg::Stage* stage = data->PlayingStageConfig();
    if (!stage) {
        return std::nullopt;
    }
    // A made block was made to its grade; a stage of the table is graded as it stands.
    const PlayedBlock* block = data->Block();
    const puzzle::Grade grade =
        block ? block->request.choice.grade : puzzle::GradeStage(puzzle::PuzzleOf(*stage)).grade;
    Json key{
        {"index", index},          {"size", puzzle::BoardSize(*stage)}, {"theme", stage->Theme()},
        {"name", stage->Name()},   {"mode", ModeName(data->Mode())},    {"grade", puzzle::GradeName(grade)},
        {"clues", CluesOf(*stage)}};
    if (block && block->request.mode == PlayMode::Daily) {
        key["date"] = puzzle::FormatDate(block->request.date);
    }
    return key;
}

std::optional<Json> BoardKey() {
    return BoardRows([](const SlotGrid& board, int row, int column) { return board.Height(row, column); });
}

std::optional<Json> WarningsKey() {
    return BoardRows([](const SlotGrid& board, int row, int column) {
        const Slot* slot = board.At(row, column);
        const Building* piece = slot ? slot->Building.Get() : nullptr;
        // A cell without a piece reports false, so the grid keeps its full shape and positions
        // still match those of the board key.
        return piece != nullptr && piece->Warning;
    });
}

// What the player sees: the noted heights of each empty cell, none on a block.
std::optional<Json> NotesKey() {
    const NotesMode* notes = Find<NotesMode>();
    if (!notes) {
        return std::nullopt;
    }
    return BoardRows(
        [notes](const SlotGrid&, int row, int column) { return notes->ShownNotes(row, column); });
}

std::optional<Json> SelectedKey() {
    const SlotGrid* board = Board();
    if (!board) {
        return std::nullopt;
    }
    for (int row = 0; row < board->Size(); ++row) {
        for (int column = 0; column < board->Size(); ++column) {
            // The scan goes row by row and stops at the first selected cell, so one pair is
            // reported even if several are selected. The braces build an array: row 1, column 2
            // gives [1,2].
            if (const Slot* slot = board->At(row, column); slot && slot->Selected()) {
                return Json{row, column};
            }
        }
    }
    // The board exists but no cell is selected, which differs from the empty optional above.
    return Json(nullptr);
}

std::optional<Json> CursorKey() {
    // Only the board decides whether the key exists. With a board, a scene without KeyboardPlay
    // and a cursor that is not set both report null.
    if (!Board()) {
        return std::nullopt;
    }
    const KeyboardPlay* keys = Find<KeyboardPlay>();
    const auto cell = keys ? keys->Cursor() : std::nullopt;
    return cell ? Json{cell->Row, cell->Column} : Json(nullptr);
}

// Per side, East, South, West, North (the order of DirectionType), one entry per line.
std::optional<Json> SignsKey() {
    const GameDirector* director = Find<GameDirector>();
    const SlotGrid* board = Board();
    if (!director || !board) {
        return std::nullopt;
    }
    const auto n = static_cast<std::size_t>(board->Size());
    Json sides = Json::array();
    for (int side = 0; side < 4; ++side) {
        sides.push_back(Json(std::vector<std::string>(n, "none")));
    }
    for (const GameDirector::ClueSign& sign : director->Signs()) {
        const auto side = static_cast<std::size_t>(sign.side);
        const InfoBoard* shown = sign.board.Get();
        if (side < 4 && sign.line >= 0 && static_cast<std::size_t>(sign.line) < n && shown &&
            sides[side][static_cast<std::size_t>(sign.line)] == "none") {
            sides[side][static_cast<std::size_t>(sign.line)] = std::string(puzzle::ToString(shown->Lit()));
        }
    }
    return sides;
}

// Null while no hint shows.
std::optional<Json> HintKey() {
    const GameDirector* director = Find<GameDirector>();
    if (!director || !Board()) {
        return std::nullopt;
    }
    const auto& hint = director->CurrentHint();
    if (!hint) {
        return Json(nullptr);
    }
    // The reason as the player reads it on the HUD, in words that follow the view.
    return Json{
        {"row", hint->row}, {"col", hint->col}, {"height", hint->height}, {"reason", director->HintWords()}};
}

// "top" while the plan shows over the board, "board" for the view from aside.
std::optional<Json> ViewKey() {
    const PointDragRotateObject* drag = Find<PointDragRotateObject>();
    if (!drag || !Board()) {
        return std::nullopt;
    }
    const engine::GameObject* plan = drag->_topviewCameraObj.Get();
    return Json(plan && plan->ActiveSelf() ? "top" : "board");
}

std::optional<Json> BestKey() {
    const GameDataManager* data = Find<GameDataManager>();
    Json best = Json::object();
    // The test of data sits in the loop condition, so without a manager the result is an empty
    // object, not an absent key. Stages without a best run are left out; the others are keyed by
    // stage number as text, such as "0".
    for (int stage = 0; data && stage < data->StageCount(); ++stage) {
        if (const std::optional<StageRun> run = GetBestRun(stage)) {
            best[std::to_string(stage)] = Json{{"seconds", run->seconds}, {"moves", run->moves}};
        }
    }
    return best;
}

// The best stars of every stage solved, and those of the solve just made once its city stands.
std::optional<Json> StarsKey() {
    const GameDataManager* data = Find<GameDataManager>();
    Json stars = Json::object();
    for (int stage = 0; data && stage < data->StageCount(); ++stage) {
        if (const int best = GetBestStars(stage); best > 0) {
            stars[std::to_string(stage)] = best;
        }
    }
    return stars;
}

std::optional<Json> SolveStarsKey() {
    const GameDirector* director = Find<GameDirector>();
    if (!director || director->SolveStars() == 0) {
        return std::nullopt;
    }
    return Json(director->SolveStars());
}

// The director's own view of the play, once it has a board to play on.
template <class Read> std::optional<Json> DirectorValue(Read read) {
    const GameDirector* director = Find<GameDirector>();
    // The readers built on this need no check of their own: `read` runs only for a director that
    // has a grid.
    if (!director || director->Slots().Size() == 0) {
        return std::nullopt;
    }
    return Json(read(*director));
}

std::optional<Json> SelectedLevelKey() {
    return DirectorValue([](const GameDirector& director) { return director.SelectedLevel(); });
}

std::optional<Json> SlotLockKey() {
    return DirectorValue([](const GameDirector& director) { return director.IsSlotLock(); });
}

std::optional<Json> UndoKey() {
    return DirectorValue([](const GameDirector& director) { return director.UndoCount(); });
}

std::optional<Json> RedoKey() {
    return DirectorValue([](const GameDirector& director) { return director.RedoCount(); });
}

std::optional<Json> CityBuiltKey() {
    return DirectorValue([](const GameDirector& director) { return director.IsCityBuilt(); });
}

// The HUD is hidden by switching its object off, so it is looked for among inactive objects too.
std::optional<Json> HudKey() {
    // The argument true takes in inactive objects. Without it a hidden HUD would look like a scene
    // that has none, and the key would vanish instead of reading false.
    const BaseUI* hud = engine::FindObjectOfType<BaseUI>(true);
    if (!hud) {
        return std::nullopt;
    }
    return Json(hud->GetGameObject()->ActiveInHierarchy());
}

// A value read from the scene's one component of that type, where it has one.
template <class T, class Read> std::optional<Json> ValueOf(Read read) {
    const T* component = Find<T>();
    // Keeps "no such component" apart from a real zero: a scene with a CarManager and no cars
    // reports 0, one without a manager reports nothing.
    if (!component) {
        return std::nullopt;
    }
    return Json(read(*component));
}

std::optional<Json> CarsKey() {
    return ValueOf<CarManager>([](const CarManager& cars) { return cars.CarCount(); });
}

// Each car where it stands on the block, in board units: its centre, the way it faces (a yaw in
// degrees, 0 along +z) and its length.
std::optional<Json> CarPosesKey() {
    const CarManager* cars = Find<CarManager>();
    if (!cars) {
        return std::nullopt;
    }
    Json poses = Json::array();
    for (const CarManager::CarPose& pose : cars->CarPoses()) {
        poses.push_back({{"x", pose.position.x},
                         {"z", pose.position.y},
                         {"heading", pose.heading},
                         {"length", pose.length}});
    }
    return poses;
}

std::optional<Json> TreesKey() {
    return ValueOf<TreeManager>([](const TreeManager& trees) { return trees.TreeCount(); });
}

std::optional<Json> FlyersKey() {
    return ValueOf<BuildFlyer>([](const BuildFlyer& flyers) { return flyers.LaunchedCount(); });
}

std::optional<Json> GuideStepKey() {
    return ValueOf<Guide>([](const Guide& guide) { return guide.CurrentStep(); });
}

// The buildings each preview's miniature stands with, by preview: 0 for the locked one.
Json PreviewBuildings(const Lobby& lobby) {
    Json counts = Json::array();
    for (const auto& entry : lobby._previewItems) {
        const StagePreviewItem* preview = entry.Get();
        const engine::Transform* root = preview ? preview->_buildingRoot.Get() : nullptr;
        // A preview that is gone or has no building root still adds a 0, so the position in the
        // array stays the preview's own index.
        counts.push_back(root ? root->ChildCount() : 0);
    }
    return counts;
}

std::optional<Json> LobbyKey() {
    const Lobby* lobby = Find<Lobby>();
    if (!lobby) {
        return std::nullopt;
    }
    return Json{{"row", lobby->Row() == LobbyRow::Table ? "table" : "daily"},
                {"focus", lobby->Focus()},
                {"previews", lobby->PreviewCount()},
                {"locked", lobby->LockedPreviews()},
                {"buildings", PreviewBuildings(*lobby)}};
}

// The lobby's endless choice, and whether a generated block is being made.
std::optional<Json> BlocksKey() {
    const BlockChooser* chooser = Find<BlockChooser>();
    if (!chooser) {
        return std::nullopt;
    }
    return Json{{"choice", puzzle::ChoiceText(chooser->Choice())},
                {"making", BlockMaker::Instance()->Busy()}};
}

std::optional<Json> PaletteKey() {
    const PlaceMgr* palette = Find<PlaceMgr>();
    // No palette and a palette without a wrapper root are treated alike: both leave the key out.
    // Otherwise the answer is whether the root is really shown, its parents included.
    const engine::Transform* root = palette ? palette->_wrapperRoot.Get() : nullptr;
    if (!root) {
        return std::nullopt;
    }
    return Json(root->GetGameObject()->ActiveInHierarchy());
}

// How many pieces wait in each pool: a pool that only ever grows is a leak the scene hides.
std::optional<Json> PoolsKey() {
    // The pools are static members of GameMgr and can be read without any scene object, so the
    // director's presence decides whether they are reported.
    if (!Find<GameDirector>()) {
        return std::nullopt;
    }
    Json pools = Json::object();
    for (const auto& [type, pool] : GameMgr::objectPoolMgr.Pools()) {
        pools[ToString(type)] = pool.StoredCount();
    }
    return pools;
}

std::optional<Json> WindowsKey() {
    const WindowManager* manager = Find<WindowManager>();
    if (!manager) {
        return std::nullopt;
    }
    return Json(OpenWindowNames(*manager));
}

// The day of each solved daily block with its best run, and the streak.
Json DailyValues() {
    Json days = Json::object();
    for (const puzzle::CalendarDate day : SolvedDays()) {
        if (const std::optional<StageRun> run = GetBestRun(DailyRunKeys(day))) {
            days[puzzle::FormatDate(day)] = Json{{"seconds", run->seconds}, {"moves", run->moves}};
        }
    }
    return Json{{"streak", DailyStreak()}, {"days", std::move(days)}};
}

std::optional<Json> ShapeKey() { return Json(std::string(ShapeName(CurrentScreenLayout().shape))); }

// [x, y, w, h] in screen pixels from the top-left corner, like a widget's rect.
// What the board's framing frames in now: the play area, or the city's once the city stands.
std::optional<Json> BoardAreaKey() {
    const BoardFraming* framing = Find<BoardFraming>();
    if (!framing) {
        return std::nullopt;
    }
    const engine::Rect rect = framing->BoardArea();
    return Json{rect.x, float(engine::Screen::Height()) - (rect.y + rect.height), rect.width, rect.height};
}

std::optional<Json> PrefsKeyValues() {
    Json cities = Json::object();
    const GameDataManager* data = Find<GameDataManager>();
    // The game stores a city only under a stage of its table. Before the table has arrived (the
    // boot scene) the stored frontier stands in, capped: a spoiled store may hold two billion there.
    constexpr int kMostStagesListed = 10000;
    const int stored =
        std::clamp(PlayerPrefs::GetInt(GameDataManager::UnLockedStageKey, 0), 0, kMostStagesListed);
    const int stages = data && data->StageCount() > 0 ? data->StageCount() : stored;
    for (int stage = 0; stage < stages; ++stage) {
        const std::string key = std::to_string(stage);
        if (PlayerPrefs::HasKey(key)) {
            cities[key] = PlayerPrefs::GetString(key);
        }
    }
    // The values the game reads, its defaults where nothing is stored yet.
    return Json{{"PlayingStage", PlayerPrefs::GetInt(GameDataManager::PlayingStageKey, 0)},
                {"UnLockedStage", PlayerPrefs::GetInt(GameDataManager::UnLockedStageKey, 0)},
                {"first", PlayerPrefs::GetInt(GameDataManager::FirstKey, 0)},
                {"volume", PlayerPrefs::GetFloat(PrefsKey::volume, 1.0f)},
                {"vibrate", PlayerPrefs::GetInt(PrefsKey::vibrate, 1)},
                {"blockNumbers", BlockNumbers::On() ? 1 : 0},
                {"cities", std::move(cities)},
                {"daily", DailyValues()}};
}

} // namespace

// Starts from the window components in the scene, inactive ones included, and asks the manager
// about each by name. Both the state report and the refusal text for a window that is not open use
// this list.
std::vector<std::string> OpenWindowNames(const WindowManager& manager) {
    std::vector<std::string> names;
    for (const WindowBase* window : engine::FindObjectsOfType<WindowBase>(true)) {
        // The manager must know this very object under its name, not just some window of that
        // name. Two windows sharing a name therefore add it once, for the one the manager holds.
        if (manager.FindWindow(window->Name) == window && manager.IsWindowOpen(window->Name)) {
            names.push_back(window->Name);
        }
    }
    return names;
}

void AddGameStateKeys(engine::automation::StateReport& state) {
    state.Add("stage", StageKey);
    state.Add("board", BoardKey);
    state.Add("warnings", WarningsKey);
    state.Add("notes", NotesKey);
    state.Add("selected", SelectedKey);
    state.Add("selectedLevel", SelectedLevelKey);
    state.Add("slotLock", SlotLockKey);
    state.Add("cityBuilt", CityBuiltKey);
    state.Add("windows", WindowsKey);
    state.Add("hud", HudKey);
    state.Add("palette", PaletteKey);
    state.Add("pools", PoolsKey);
    state.Add("cars", CarsKey);
    state.Add("carPoses", CarPosesKey);
    state.Add("trees", TreesKey);
    state.Add("flyers", FlyersKey);
    state.Add("guideStep", GuideStepKey);
    state.Add("prefs", PrefsKeyValues);
    state.Add("cursor", CursorKey);
    state.Add("signs", SignsKey);
    state.Add("undo", UndoKey);
    state.Add("redo", RedoKey);
    state.Add("hint", HintKey);
    state.Add("view", ViewKey);
    state.Add("best", BestKey);
    state.Add("stars", StarsKey);
    state.Add("solveStars", SolveStarsKey);
    state.Add("lobby", LobbyKey);
    state.Add("shape", ShapeKey);
    state.Add("boardArea", BoardAreaKey);
    state.Add("widgets", WidgetsKey);
    state.Add("blocks", BlocksKey);
}

} // namespace skyline

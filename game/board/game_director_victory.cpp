// The victory: the board locked at the solving move with its city drawn, the effect and sound, the
// city raised on the solved board and stored for the lobby, and the win window that leads to the
// next stage.
#include "game/board/game_director.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/services/resources.h"
#include "game/data/best_stars.h"
#include "game/data/game_data_manager.h"
#include "game/flow/block_maker.h"
#include "game/flow/game_mgr.h"
#include "game/ui/common_win_settle_window.h"
#include "game/ui/window_manager.h"
#include "game/ui/window_name.h"

#include <string>

namespace skyline {
namespace {

// Plays the ending as a timed sequence that starts when the board is back at rest. After the first
// wait the blocks give way to detailed buildings, whose resource paths are stored in cell order,
// and the run is recorded; after the second the win window opens. The build must come before the
// window, which shows the run recorded there. The stage index moves on only when the window
// closes, so everything before that still refers to the stage just played.
constexpr double EffectToCity = 2.0; // seconds of game time
constexpr double CityToWindow = 0.89;

// "Prefabs/Building/{theme}/{height}/"
std::string BuildingFolder(const std::string& theme, int height) {
    // StartBuild appends the file name directly, so the closing slash is needed.
    return "Prefabs/Building/" + theme + "/" + std::to_string(height) + "/";
}

} // namespace

void GameDirector::GoOnAfterWin() {
    GameDataManager* data = GameDataManager::Instance();
    switch (data->Mode()) {
    case PlayMode::Table:
        data->RefreshStage(data->StageIndex() + 1);
        GameMgr::GoToGame();
        return;
    case PlayMode::Daily: // one block a day: the lobby shows its city with the others
        data->PlayTable();
        GameMgr::GotoLobby();
        return;
    case PlayMode::Endless: // the next block of the same choice, its seed drawn like every other
        BlockMaker::Instance()->Make(EndlessRequest(
            data->Block()->request.choice, static_cast<std::uint64_t>(engine::Random::Range(0, 1 << 30))));
        return;
    }
}

void GameDirector::BeginVictory() {
    LockForVictory();
    StartRecovery();
}

void GameDirector::LockForVictory() {
    _solved = true;
    if (!_forced) {
        _solvedRun = StageRun{static_cast<float>(_lastMoveAt - _startedAt), _moveCount};
    }
    HideHint();
    DrawCity();
    // Quitting from here on (the window closed, the quit window, a SIGTERM) still keeps the solve.
    engine::Ref<GameDirector> self(this);
    _storeOnQuit = engine::Runtime::Current().AddQuitHandler([self] {
        if (GameDirector* director = self.Get()) {
            director->StoreVictory();
        }
    });
    for (const engine::Ref<engine::Button>* button : {&_clearBtn, &_undoBtn, &_redoBtn, &_hintBtn}) {
        if (engine::Button* shown = button->Get()) {
            shown->SetInteractable(false);
        }
    }
    GameMgr::Instance()->OnBoardSolved.Invoke();
}

void GameDirector::OnDragerBack() {
    if (_victory.IsRunning() || _cityBuilt) {
        engine::Log("BOARD: the board came back to rest again; the victory is already under way");
        return;
    }
    if (!_forced && !CheckResult()) {
        engine::LogError("BOARD: the board came back to rest without being solved; no city is built");
        return;
    }
    if (!_solved) {
        LockForVictory(); // a recovery asked for from elsewhere, on a board that is solved
    }
    _victory = StartCoroutine(IPopSettleWindow());
}

engine::Sequence GameDirector::IPopSettleWindow() {
    if (engine::GameObject* effect = _buildEffect.Get()) {
        effect->SetActive(true);
    }
    PlayShortSound(AudioMgr::SoundIndex::Hit);
    VibrateForPlayer();
    co_await engine::WaitForSeconds{EffectToCity};

    StartBuild();
    co_await engine::WaitForSeconds{CityToWindow};

    PlayShortSound(AudioMgr::SoundIndex::Ribbon);
    WindowManager::Instance()->OpenWindow(WindowName::WinSettleWindow, [] { GoOnAfterWin(); });
    if (auto* win =
            WindowManager::Instance()->FindWindow<CommonWinSettleWindow>(WindowName::WinSettleWindow)) {
        win->ShowRun(_finishedRun, GetBestRun(GameDataManager::Instance()->PlayingRunKeys()));
        if (_solveStars > 0) {
            win->ShowStars(_solveStars);
        }
    }
}

void GameDirector::DrawCity() {
    _city.clear();
    const cfg::Stage* stage = PlayingStage();
    if (!stage) {
        return; // StartBuild says so
    }
    const std::string& theme = stage->Theme();
    _slots.ForEachCell([&](int row, int column, const Slot* slot) {
        CityCell& cell = _city.emplace_back();
        if (!slot) {
            return;
        }
        const int height = slot->GetBuildingLevel();
        const std::string folder = BuildingFolder(theme, height);
        const std::vector<engine::GameObject*> templates =
            engine::Resources::LoadAll<engine::GameObject>(folder);
        if (templates.empty()) {
            engine::LogError("BOARD: " + folder + " holds no building template; cell [" +
                             std::to_string(row) + ", " + std::to_string(column) + "] keeps its plain block");
            return;
        }
        const int pick = engine::Random::Range(0, static_cast<int>(templates.size()));
        engine::GameObject* chosen = templates[static_cast<std::size_t>(pick)];
        cell.building = chosen;
        cell.path = folder + theme + "_building" + std::to_string(height) + "_" + std::to_string(pick);
        if (engine::Resources::Load<engine::GameObject>(cell.path) != chosen) {
            engine::LogWarning("BOARD: the building picked from " + folder + " is not at " + cell.path +
                               "; the lobby's miniature will miss it");
        }
    });
}

void GameDirector::StoreVictory() {
    if (_victoryStored) {
        return;
    }
    _victoryStored = true;
    engine::Runtime::Current().RemoveHook(_storeOnQuit);
    GameDataManager* data = GameDataManager::Instance();
    if (_solvedRun) {
        data->RecordPlayedRun(*_solvedRun);
        _finishedRun = _solvedRun;
        _solveStars = StarsFor(_hintsShown, _clashesMade);
        if (data->Mode() == PlayMode::Table) { // a generated block's stars are shown, not kept
            RecordStageStars(data->StageIndex(), _solveStars);
        }
    }
    // Row-major, one entry per cell, so the lobby lays the miniature out cell for cell.
    std::vector<std::string> paths;
    paths.reserve(_city.size());
    for (const CityCell& cell : _city) {
        paths.push_back(cell.path);
    }
    data->StoreStageData(paths); // saves: the city, its unlock, the best run and stars together
}

void GameDirector::StartBuild() {
    if (!PlayingStage()) {
        engine::LogError("BOARD: no stage table is loaded; no city is built");
        return;
    }
    if (_city.empty()) {
        DrawCity(); // built without a solving move
    }
    StoreVictory();
    std::size_t next = 0;
    _slots.ForEachCell([&](int, int, Slot* slot) {
        const engine::GameObject* building = next < _city.size() ? _city[next].building.Get() : nullptr;
        ++next;
        if (slot && building) {
            slot->Build(*building);
        }
    });
    // The history ends with the stage: the city stands on this board now.
    _history.Clear();

    if (engine::GameObject* hud = _baseUI.Get()) {
        hud->SetActive(false);
    }
    for (const ClueSign& sign : _signs) {
        if (InfoBoard* board = sign.board.Get()) {
            board->StandAmongBuildings();
        }
    }
    _cityBuilt = true;
    GameMgr::Instance()->OnCreateCityComplete.Invoke();
}

void GameDirector::OnDestroy() {
    // Nothing in the game leaves the scene while a victory waits, and nothing that does may lose it.
    if (_solved) {
        StoreVictory();
    }
}

} // namespace skyline

// The victory: effect and sound, the city raised on the solved board and stored for the lobby, and
// the win window that leads to the next stage.
#include "game/board/game_director.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/services/resources.h"
#include "game/data/best_stars.h"
#include "game/data/game_data_manager.h"
#include "game/flow/game_mgr.h"
#include "game/ui/common_win_settle_window.h"
#include "game/ui/window_manager.h"
#include "game/ui/window_name.h"

#include <string>

namespace skyline {
namespace {

constexpr double EffectToCity = 2.0; // seconds of game time
constexpr double CityToWindow = 0.89;

// "Prefabs/Building/{theme}/{height}/"
std::string BuildingFolder(const std::string& theme, int height) {
    return "Prefabs/Building/" + theme + "/" + std::to_string(height) + "/";
}

} // namespace

void GameDirector::OnDragerBack() {
    if (_victory.IsRunning() || _cityBuilt) {
        engine::Log("GameDirector: the board came back to rest again; the victory is already under way");
        return;
    }
    _victory = StartCoroutine(IPopSettleWindow());
}

engine::Sequence GameDirector::IPopSettleWindow() {
    if (engine::GameObject* effect = _buildEffect.Get()) {
        effect->SetActive(true);
    }
    PlayShortSound(AudioMgr::SoundIndex::Hit);
    co_await engine::WaitForSeconds{EffectToCity};

    StartBuild();
    co_await engine::WaitForSeconds{CityToWindow};

    PlayShortSound(AudioMgr::SoundIndex::Ribbon);
    WindowManager::Instance()->OpenWindow(WindowName::WinSettleWindow, [] {
        GameDataManager* data = GameDataManager::Instance();
        data->RefreshStage(data->StageIndex() + 1);
        GameMgr::GoToGame();
    });
    if (auto* win =
            WindowManager::Instance()->FindWindow<CommonWinSettleWindow>(WindowName::WinSettleWindow)) {
        win->ShowRun(_finishedRun, GetBestRun(GameDataManager::Instance()->StageIndex()));
        if (_solveStars > 0) {
            win->ShowStars(_solveStars);
        }
    }
}

void GameDirector::StartBuild() {
    const cfg::Stage* stage = PlayingStage();
    if (!stage) {
        engine::LogError("GameDirector: no stage table is loaded; no city is built");
        return;
    }
    const std::string& theme = stage->Theme();
    // Row-major, one entry per cell, so the lobby lays the miniature out cell for cell.
    std::vector<std::string> paths;
    for (int row = 0; row < _slots.Size(); ++row) {
        for (int column = 0; column < _slots.Size(); ++column) {
            Slot* slot = _slots.At(row, column);
            const int height = slot ? slot->GetBuildingLevel() : 0;
            const std::string folder = BuildingFolder(theme, height);
            const std::vector<engine::GameObject*> templates =
                engine::Resources::LoadAll<engine::GameObject>(folder);
            if (!slot || templates.empty()) {
                if (slot) {
                    engine::LogError("GameDirector: " + folder + " holds no building template; cell [" +
                                     std::to_string(row) + ", " + std::to_string(column) +
                                     "] keeps its plain block");
                }
                paths.emplace_back();
                continue;
            }
            const int pick = engine::Random::Range(0, static_cast<int>(templates.size()));
            const engine::GameObject* chosen = templates[static_cast<std::size_t>(pick)];
            slot->Build(*chosen);
            std::string path =
                folder + theme + "_building" + std::to_string(height) + "_" + std::to_string(pick);
            if (engine::Resources::Load<engine::GameObject>(path) != chosen) {
                engine::LogWarning("GameDirector: the building picked from " + folder + " is not at " + path +
                                   "; the lobby's miniature will miss it");
            }
            paths.push_back(std::move(path));
        }
    }
    GameDataManager::Instance()->StoreStageData(paths);
    // The history ends with the stage: the city stands on this board now.
    _history.Clear();
    if (!_forced) {
        const StageRun run{static_cast<float>(_lastMoveAt - _startedAt), _moveCount};
        RecordStageRun(GameDataManager::Instance()->StageIndex(), run);
        _finishedRun = run;
        _solveStars = StarsFor(_hintsShown, _clashesMade);
        RecordStageStars(GameDataManager::Instance()->StageIndex(), _solveStars);
    }

    if (engine::GameObject* hud = _baseUI.Get()) {
        hud->SetActive(false);
    }
    _cityBuilt = true;
    GameMgr::Instance()->OnCreateCityComplete.Invoke();
}

} // namespace skyline

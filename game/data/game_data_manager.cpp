#include "game/data/game_data_manager.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/services/data_directory.h"
#include "engine/services/player_prefs.h"
#include "engine/services/publisher_sdk.h"
#include "engine/services/web_request.h"
#include "game/data/daily_record.h"
#include "game/data/stored_values.h"
#include "puzzle/cfg/serialization_exception.h"
#include "puzzle/cfg/table_parser.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace skyline {
namespace {

using engine::PlayerPrefs;

// The non-negative remainder: with 5 stages -1 is 4, 5 is 0, 12 is 2. Arithmetic rather than
// repeated adding, so a huge stored value costs nothing.
int WrapIntoTable(int index, int count) { return (index % count + count) % count; }

// A file of the shipped data directory; `path` starts with "/".
std::string DataFilePath(std::string_view path) {
    return engine::ShippedDataDirectory().string() + std::string(path);
}

std::string DataFileUri(std::string_view path) { return "file://" + DataFilePath(path); }

} // namespace

// --- progress -------------------------------------------------------------------------------------

int GameDataManager::StageIndex() const {
    constexpr int least = std::numeric_limits<int>::min();
    constexpr int most = std::numeric_limits<int>::max();
    const int index = _testStage >= 0 ? _testStage : StoredInt(PlayingStageKey, 0, least, most);
    const int count = StageCount();
    if (count == 0 || (index >= 0 && index < count)) {
        return index;
    }
    const int wrapped = WrapIntoTable(index, count);
    if (_warnedStageIndex != index) {
        _warnedStageIndex = index;
        engine::LogWarning("DATA: playing stage " + std::to_string(index) + " is outside the " +
                           std::to_string(count) + " stages of the table; playing stage " +
                           std::to_string(wrapped) + " instead");
    }
    return wrapped;
}

int GameDataManager::UnLockedStage() const {
    // Every stage solved is the table's stage count; more would have the lobby walk stages that
    // do not exist (a stored two billion, say).
    const int count = StageCount();
    // While no table is loaded the upper bound stays open; a bound of 0 would make real progress
    // read as nothing unlocked.
    return StoredInt(UnLockedStageKey, 0, 0, count > 0 ? count : std::numeric_limits<int>::max());
}

bool GameDataManager::isFirst() {
    // The stored flag is inverted: 0 means the guide is still to come, 1 that it is done. An
    // absent entry, or one of another type, falls back to 0 and so counts as a first play.
    return StoredInt(FirstKey, 0, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()) == 0;
}

void GameDataManager::isFirst(bool value) {
    PlayerPrefs::SetInt(FirstKey, value ? 0 : 1);
    PlayerPrefs::Save();
}

int GameDataManager::StageCount() const {
    return _stageConfig ? static_cast<int>(_stageConfig->DataList().size()) : 0;
}

void GameDataManager::RefreshStage(int index) {
    // A table that failed to load is never stored empty, so no stages means no table.
    const int count = StageCount();
    if (count == 0) {
        engine::LogError("DATA: cannot move to stage " + std::to_string(index) +
                         ": no stage table is loaded; the playing stage stays");
        return;
    }
    PlayerPrefs::SetInt(PlayingStageKey, WrapIntoTable(index, count));
    PlayerPrefs::Save();
}

void GameDataManager::StoreStageData(const std::vector<std::string>& assetPaths) {
    std::string joined;
    for (std::size_t i = 0; i < assetPaths.size(); ++i) {
        if (i > 0) {
            joined += sep;
        }
        joined += assetPaths[i];
    }
    if (_block) {
        if (_block->request.mode == PlayMode::Daily) {
            PlayerPrefs::SetString(DailyCityKey(_block->request.date), joined);
        }
        PlayerPrefs::Save(); // with the block's best run
        return;
    }
    const int stage = StageIndex();
    PlayerPrefs::SetString(std::to_string(stage), joined);
    const bool frontier = stage >= UnLockedStage();
    if (frontier) {
        PlayerPrefs::SetInt(UnLockedStageKey, stage + 1);
    }
    // Saved before the SDK hears of it: whatever the SDK does, the win is on disk first.
    PlayerPrefs::Save();
    if (frontier) {
        engine::PublisherSdk::GetAPI().LevelCompleted(static_cast<std::int64_t>(stage), {}, std::nullopt);
    }
}

std::optional<std::vector<std::string>> GameDataManager::GetStageStoredData(int Index) const {
    StoredCity city = ParseStoredCity(PlayerPrefs::GetString(std::to_string(Index)));
    if (city.error == StoredCityError::TooManyCells) {
        engine::LogWarning("DATA: the stored city of stage " + std::to_string(Index) + " has more than " +
                           std::to_string(MaxStoredCityCells) +
                           " entries, more than any board; it is ignored");
    }
    if (city.error != StoredCityError::None) {
        return std::nullopt;
    }
    return std::move(city.paths);
}

bool GameDataManager::HasStoredCity(int Index) const {
    return !PlayerPrefs::GetString(std::to_string(Index)).empty();
}

// --- generated blocks -----------------------------------------------------------------------------

void GameDataManager::PlayBlock(PlayedBlock block) { _block = std::move(block); }

void GameDataManager::PlayTable() { _block.reset(); }

PlayMode GameDataManager::Mode() const { return _block ? _block->request.mode : PlayMode::Table; }

const PlayedBlock* GameDataManager::Block() const { return _block ? &*_block : nullptr; }

const cfg::Stage* GameDataManager::PlayingStageConfig() const {
    if (_block) {
        return &_block->stage;
    }
    return StageCount() > 0 ? GetStageConfig(StageIndex()) : nullptr;
}

RunKeys GameDataManager::PlayingRunKeys() const {
    switch (Mode()) {
    case PlayMode::Daily:
        return DailyRunKeys(_block->request.date);
    case PlayMode::Endless:
        return EndlessRunKeys(_block->request.choice);
    case PlayMode::Table:
        break;
    }
    return StageRunKeys(StageIndex());
}

StageRun GameDataManager::RecordPlayedRun(StageRun run) {
    if (Mode() == PlayMode::Daily) {
        return RecordDailySolve(_block->request.date, run);
    }
    return RecordBestRun(PlayingRunKeys(), run);
}

std::string GameDataManager::StageTableFile() { return DataFilePath(StageTablePath); }

// --- stages and layout ----------------------------------------------------------------------------

const cfg::Stage* GameDataManager::GetStageConfig(int stageIndex) const {
    if (!_stageConfig) {
        return nullptr;
    }
    const auto& stages = _stageConfig->DataList();
    if (stageIndex < 0 || stageIndex >= static_cast<int>(stages.size())) {
        engine::LogError("DATA: stage " + std::to_string(stageIndex) + " is outside the " +
                         std::to_string(stages.size()) + " stages of the table");
        return nullptr;
    }
    return &stages[static_cast<std::size_t>(stageIndex)];
}

LayoutSettingData GameDataManager::GetLayoutSettingByLength(int length) const {
    auto found = std::find_if(_layoutSettings.begin(), _layoutSettings.end(),
                              [length](const LayoutSettingData& entry) { return entry.Length == length; });
    return found == _layoutSettings.end() ? LayoutSettingData{} : *found;
}

// --- stage table ----------------------------------------------------------------------------------

void GameDataManager::Start() {
    // Comes before the load, because a scene change that destroyed this object would end the load
    // through OnDestroy.
    engine::DontDestroyOnLoad(GetGameObject());
    LoadJsonData();
}

void GameDataManager::OnDisable() {
    // Deactivating the object stops the load's sequence for good (before this hook runs); say so
    // rather than leave callers waiting. Disabling only the component stops nothing: the load goes
    // on and ends as it really ends.
    if (_tableState == StageTableState::Loading && !_tableLoad.IsRunning()) {
        // Both ways a load can end leave the Loading state, so Loading together with a sequence
        // that no longer runs means it was stopped halfway.
        FailTableLoad("the data manager was switched off before the file arrived");
    }
}

void GameDataManager::OnDestroy() {
    // Destruction stops the sequence right after this hook.
    if (_tableState != StageTableState::Loading) {
        return;
    }
    const engine::Runtime* runtime = engine::Runtime::TryCurrent();
    if (runtime && runtime->QuitRequested()) {
        // A run asked to end that early (--frames 1) has done as it was told: nothing failed.
        _tableState = StageTableState::Failed;
        _tableError = "the run ended before the file arrived";
        engine::Log("DATA: the run ended before the stage table " + DataFileUri(StageTablePath) + " arrived");
        return;
    }
    FailTableLoad("the data manager was destroyed before the file arrived");
}

void GameDataManager::Init() { LoadJsonData(); }

void GameDataManager::LoadJsonData() {
    // An earlier load still on its way is stopped first; otherwise its late answer could overwrite
    // the result of the new one.
    StopCoroutine(_tableLoad);
    _tableState = StageTableState::Loading;
    _tableError.clear();
    _tableLoad = StartCoroutine(IGetFileBytesAsync(
        std::string(StageTablePath), [this](const std::string& text) { OnStageTableText(text); },
        [this](const std::string& error) { FailTableLoad(error); }));
    // The state is tested as well as the handle: a load that has already ended has set Loaded or
    // Failed, and that result must stand.
    if (!_tableLoad && _tableState == StageTableState::Loading) {
        FailTableLoad("the data manager's object is inactive");
    }
}

// The path and both callbacks are taken by value because the sequence outlives the call that
// starts it; references to the caller's temporaries would dangle after the first wait.
engine::Sequence GameDataManager::IGetFileBytesAsync(std::string path,
                                                     std::function<void(std::string)> action,
                                                     std::function<void(std::string)> failed) {
    const std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(DataFileUri(path));
    // A plain pointer in the condition: GCC 12 destroys a co_await temporary's captures twice, and
    // a captured shared_ptr would let the request go while it is still waited on.
    const engine::WebRequest* pending = request.get();
    co_await engine::WaitUntil{[pending] { return pending->IsDone(); }};
    if (request->Result() == engine::WebRequestResult::ConnectionError) {
        failed(request->Error());
        co_return;
    }
    action(request->Text());
}

void GameDataManager::OnStageTableText(const std::string& text) {
    try {
        // The new table is parsed in full before _stageConfig is touched, so an exception leaves
        // the earlier table in use.
        auto table = std::make_shared<const cfg::TbStage>(cfg::ParseTbStage(text));
        // Refusing an empty table here is what lets the rest of the class read a count of 0 as "no
        // table", and it keeps WrapIntoTable from dividing by 0.
        if (table->DataList().empty()) {
            FailTableLoad("it holds no stage");
            return;
        }
        _stageConfig = std::move(table);
        _tableState = StageTableState::Loaded;
        _tableError.clear();
    } catch (const cfg::SerializationException& refusal) {
        FailTableLoad(refusal.what());
    }
}

void GameDataManager::FailTableLoad(const std::string& reason) {
    _tableState = StageTableState::Failed;
    _tableError = reason;
    engine::LogError("DATA: cannot load the stage table " + DataFileUri(StageTablePath) + ": " + reason);
}

void GameDataManager::Fields(engine::FieldVisitor& visit) {
    visit("_layoutSettings", _layoutSettings);
    visit("_testStage", _testStage);
}

} // namespace skyline

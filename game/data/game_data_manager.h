// The one component that knows the stages and the player's progress: it loads the stage table once
// at start-up and keeps it for the whole run, answers which stage is played and what city each
// solved stage became, keeps that progress in the preference store, and holds the layout setting
// of each board size. Its object survives every scene change, so the play scene and the lobby talk
// to the same instance.
//
// Entry points: GameDataManager::Instance() (scene_singleton.h), then StageIndex()/GetStageConfig()
// for the stage to build, StoreStageData() when a city is finished, RefreshStage() to move on.
// TableState() says how far the table's load has got, so a scene that needs the stages (a boot
// scene, say) can wait until it is Loaded or Failed.
//
// Progress lives in the preference store under "PlayingStage", "UnLockedStage", "first" and one
// entry per solved stage keyed by its index in decimal. A completed stage, its unlock and the
// first-play flag are saved at once, so a crash right after never loses them.
//
// A generated block (the day's, or an endless one, played_block.h) can stand in for the table's
// stage: PlayBlock() makes it the one the play scene builds until PlayTable(). Its city and best run
// go to keys of their own (daily_record.h, EndlessRunKeys), never to the table's progress.
#pragma once

#include "engine/core/sequence.h"
#include "engine/services/resources.h"
#include "game/data/decimal_name_order.h"
#include "game/data/layout_setting_data.h"
#include "game/data/played_block.h"
#include "game/data/stored_city.h"
#include "game/util/scene_singleton.h"
#include "puzzle/cfg/stage.h"
#include "puzzle/cfg/tb_stage.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skyline {

enum class StageTableState {
    NotStarted, // the component has not reached its first frame yet
    Loading,    // the file is on its way; an earlier table, if any, still serves
    Loaded,     // the last load gave a table
    Failed,     // the last load gave none: TableError() says why; an earlier table, if any, stays
};

class GameDataManager : public SceneSingleton<GameDataManager> {
public:
    // Separates the resource paths of a stored city.
    static constexpr std::string_view sep = StoredCitySeparator;
    // Under the shipped data directory.
    static constexpr std::string_view StageTablePath = "/Config/json/tbstage.json";
    // Where the stage table is read from, for messages that name the file.
    [[nodiscard]] static std::string StageTableFile();
    // The preference keys of progress; a stored city's key is its stage index in decimal.
    static constexpr std::string_view PlayingStageKey = "PlayingStage";
    static constexpr std::string_view UnLockedStageKey = "UnLockedStage";
    static constexpr std::string_view FirstKey = "first";

    // Set on the scene object for testing: 0 or more plays that stage everywhere, negative is off.
    int32_t _testStage = -1;

    // The stage the play scene builds and the key of its stored city. Inside the table whenever one
    // is loaded: a stored value outside it (a table that shrank, a hand-edited store) is wrapped as
    // RefreshStage would, warned once for each new such value.
    [[nodiscard]] int StageIndex() const;
    // Within 0 .. StageCount() whenever a table is loaded, and never negative: a stored value
    // outside is warned once and clamped (stored_values.h).
    [[nodiscard]] int UnLockedStage() const;
    // True until the first-play guide has been done; writing saves the store.
    [[nodiscard]] static bool isFirst();
    static void isFirst(bool value);
    // 0 while no table is loaded.
    [[nodiscard]] int StageCount() const;

    // Makes `index`, wrapped into the table, the stage to play next, and saves the store. Without a
    // loaded table it logs and changes nothing.
    void RefreshStage(int index);
    // Stores the city of the current stage (one resource path per cell, row-major) and, at the
    // progress frontier, unlocks the next stage; saves the store, and then tells the publisher SDK
    // of a first completion.
    // The city of a daily block is kept under its day instead; an endless block's is not kept.
    void StoreStageData(const std::vector<std::string>& assetPaths);

    // Plays `block` instead of the table's stage, in every scene, until PlayTable().
    void PlayBlock(PlayedBlock block);
    void PlayTable();
    [[nodiscard]] PlayMode Mode() const;
    // The block played; null while the table's stage is.
    [[nodiscard]] const PlayedBlock* Block() const;
    // What the play scene builds: the block's record, or the table's at StageIndex() (null while no
    // table is loaded).
    [[nodiscard]] const cfg::Stage* PlayingStageConfig() const;
    // Where the best run of what is played is kept.
    [[nodiscard]] RunKeys PlayingRunKeys() const;
    // A solve of what is played, the way its mode keeps it (best_times.h, daily_record.h); returns
    // the best run after it.
    StageRun RecordPlayedRun(StageRun run);
    // The stored city of a stage; none when it was never stored (or stored empty), and none with a
    // warning when the store holds more entries than any board has cells.
    [[nodiscard]] std::optional<std::vector<std::string>> GetStageStoredData(int Index) const;
    // Whether anything is stored as the city of that stage, even what GetStageStoredData refuses.
    [[nodiscard]] bool HasStoredCity(int Index) const;
    // The record at that position of the table (file order, not the id); null while no table is
    // loaded, and null with an error line for a position outside it. Valid until a later Init
    // replaces the table: don't keep it across frames.
    [[nodiscard]] const cfg::Stage* GetStageConfig(int stageIndex) const;
    // The first entry for that board size, or the all-zero record.
    [[nodiscard]] LayoutSettingData GetLayoutSettingByLength(int length) const;

    // Loads the table again; an earlier table serves until the new one has arrived, and stays if
    // the new load fails.
    void Init();

    [[nodiscard]] StageTableState TableState() const { return _tableState; }
    // Why the last load failed; empty unless TableState() is Failed.
    [[nodiscard]] const std::string& TableError() const { return _tableError; }

    // The scene's layout entries, one per supported board size.
    void SetLayoutSettings(std::vector<LayoutSettingData> settings) { _layoutSettings = std::move(settings); }

    void Fields(engine::FieldVisitor& visit) override;

    // Every T directly under the resource folder, ascending by the number each name spells; a name
    // that is no number is logged and goes last (decimal_name_order.h).
    template <class T> [[nodiscard]] static std::vector<T*> LoadAssetData(std::string_view path) {
        std::vector<T*> assets = engine::Resources::LoadAll<T>(path);
        SortByDecimalName(assets, path);
        return assets;
    }

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void LoadJsonData();
    // Fetches a file of the shipped data directory (path starting with "/") and hands its text to
    // `action`, or the request's error text, which names the file, to `failed`.
    engine::Sequence IGetFileBytesAsync(std::string path, std::function<void(std::string)> action,
                                        std::function<void(std::string)> failed);
    void OnStageTableText(const std::string& text);
    void FailTableLoad(const std::string& reason);

    // Shared, so a copied component (Instantiate) reads the same immutable table.
    std::shared_ptr<const cfg::TbStage> _stageConfig;
    std::vector<LayoutSettingData> _layoutSettings;
    StageTableState _tableState = StageTableState::NotStarted;
    std::string _tableError;
    engine::SequenceHandle _tableLoad;
    mutable std::optional<int> _warnedStageIndex; // the last out-of-table value warned about
    std::optional<PlayedBlock> _block;
};

} // namespace skyline

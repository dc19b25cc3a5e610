// A headless world with its own shipped data folder and user data folder, so the data manager reads
// a stage table the test wrote and keeps its progress where the test can read it back from disk.
#pragma once

#include "engine/backend/headless/headless_world.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/services/data_directory.h"
#include "engine/services/player_prefs.h"
#include "engine/services/preference_store.h"
#include "engine/services/publisher_sdk.h"
#include "engine/services/scratch_folder.h"
#include "engine/services/user_data.h"
#include "game/data/game_data_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

// Points the data folders at a scratch folder for the life of a test, before the world exists.
class ScratchDataFolders {
public:
    ScratchDataFolders() {
        std::filesystem::create_directories(_folder / "data");
        engine::SetShippedDataDirectory(_folder / "data");
        _previousUserData = engine::UserDataDirectory();
        engine::SetUserDataDirectory(_folder / "home");
        engine::PlayerPrefs::Reload();
    }
    ~ScratchDataFolders() {
        engine::PlayerPrefs::Reload();
        engine::SetShippedDataDirectory({});
        // Back to the test program's scratch folder, never to the developer's real one.
        engine::SetUserDataDirectory(_previousUserData);
    }
    ScratchDataFolders(const ScratchDataFolders&) = delete;
    ScratchDataFolders& operator=(const ScratchDataFolders&) = delete;

    [[nodiscard]] std::filesystem::path TableFile() const {
        return _folder / "data/Config/json/tbstage.json";
    }
    [[nodiscard]] std::filesystem::path PrefsFile() const { return _folder / "home/prefs.json"; }

private:
    engine::testing_support::ScratchFolder _folder;
    std::filesystem::path _previousUserData;
};

// One stage record of the table, with a 2 x 2 board.
inline std::string StageJson(int id) {
    return R"({"id":)" + std::to_string(id) + R"(,"Theme":"T)" + std::to_string(id) +
           R"(","Name":"N","SkyColor":"FFFFFF","drectionTips":[{"direction":0,"amount":[1,2]}])" + "}";
}

// A table of `count` stages with ids 100, 101, ...
inline std::string TableJson(int count) {
    std::string text = "[";
    for (int i = 0; i < count; ++i) {
        text += (i > 0 ? "," : "") + StageJson(100 + i);
    }
    return text + "]";
}

// The world without the test around it, for tests that make one world per case.
struct DataManagerRig {
    ScratchDataFolders folders;
    engine::HeadlessWorld world;
    engine::SceneManager& scenes = world.GetRuntime().Scenes();
    std::vector<skyline::LayoutSettingData> layout;

    DataManagerRig() {
        {
            engine::ScopedQuietLog quiet;
            engine::PublisherSdk::GetAPI().Init();
        }
        scenes.RegisterScene("Boot", [this](engine::Scene& s) {
            s.CreateGameObject("GameDataManager")
                ->AddComponent<skyline::GameDataManager>()
                ->SetLayoutSettings(layout);
        });
        scenes.RegisterScene("Game", [](engine::Scene& s) { s.CreateGameObject("director"); });
    }

    void WriteTable(const std::string& text) {
        engine::testing_support::WriteText(folders.TableFile(), text);
    }

    // Loads the boot scene and steps until its table load has had its two frames: the request goes
    // out at the manager's first frame and is answered at the next.
    skyline::GameDataManager* Boot() {
        scenes.LoadSceneNow("Boot");
        world.StepFrames(2);
        return skyline::GameDataManager::Instance();
    }

    // Loads the boot scene with a table of `count` stages.
    skyline::GameDataManager* BootWithStages(int count) {
        WriteTable(TableJson(count));
        skyline::GameDataManager* manager = Boot();
        EXPECT_EQ(manager->TableState(), skyline::StageTableState::Loaded) << manager->TableError();
        return manager;
    }

    // What a restart after a crash would read: the file as last saved, not the store in memory.
    [[nodiscard]] engine::PreferenceStore SavedPrefs() const {
        return engine::PreferenceStore(folders.PrefsFile());
    }
};

struct DataManagerWorld : DataManagerRig, ::testing::Test {};

} // namespace testing_support

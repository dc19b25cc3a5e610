// The lobby's cost with few and with many stored cities: a frame (update plus the draw list the
// renderer gets), the same frame rendered in the window backend, and the lobby's start-up. Cities
// are 5 x 5, of buildings with a body and a roof in 15 shapes, on a foundation each.
//
// The frame should cost about the same with 60 cities as with 3: only the previews near the camera
// are active. Run with SDL_VIDEODRIVER=offscreen where there is no display.
#include "game/lobby/lobby.h"
#include "engine/backend/headless/headless_world.h"
#include "engine/backend/window/scene_draw.h"
#include "engine/backend/window/window_world.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/services/data_directory.h"
#include "engine/services/player_prefs.h"
#include "engine/services/resources.h"
#include "engine/services/user_data.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/data/game_data_manager.h"
#include "game/lobby/stage_preview_item.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

using namespace engine;
using skyline::GameDataManager;
using skyline::Lobby;
using skyline::StagePreviewItem;

constexpr int kStages = 61; // room for 60 solved and the locked next one
constexpr int kHeights = 5;
constexpr int kShapesPerHeight = 3;

// A data folder with a table of 5 x 5 stages and an empty user folder, both gone with it.
struct ScratchFolders {
    std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("skyline-bench-lobby-" + std::to_string(getpid()));
    ScratchFolders() {
        std::filesystem::create_directories(root / "data/Config/json");
        std::ofstream table(root / "data/Config/json/tbstage.json");
        table << "[";
        for (int i = 0; i < kStages; ++i) {
            table
                << (i ? "," : "") << R"({"id":)" << 100 + i
                << R"(,"Theme":"T","Name":"N","SkyColor":"FFFFFF","drectionTips":[{"direction":0,"amount":[1,2,3,2,2]}]})";
        }
        table << "]";
        SetShippedDataDirectory(root / "data");
        SetUserDataDirectory(root / "home");
    }
    ~ScratchFolders() {
        SetShippedDataDirectory({});
        std::filesystem::remove_all(root);
    }
};

std::string BuildingPath(int height, int shape) {
    return "Prefabs/Building/" + std::to_string(height) + "/" + std::to_string(shape);
}

// The templates the lobby asks for, in the runtime's template store.
GameObject* RegisterTemplates() {
    Scene& store = Resources::TemplateStore();
    auto material = Material::Create("Building");
    for (int height = 1; height <= kHeights; ++height) {
        for (int shape = 0; shape < kShapesPerHeight; ++shape) {
            GameObject* body = store.CreateGameObject("B");
            const float h = float(height) * 0.2f;
            body->AddComponent<MeshRenderer>(meshes::Box({0.7f + 0.05f * float(shape), h, 0.7f}), material);
            GameObject* roof = store.CreateGameObject("Roof", body->GetTransform());
            roof->GetTransform()->SetLocalPosition({0, h, 0});
            roof->AddComponent<MeshRenderer>(meshes::Box({0.5f, 0.1f, 0.5f}), material);
            Resources::Register(BuildingPath(height, shape), *body);
        }
    }
    GameObject* preview = store.CreateGameObject("Preview");
    auto* item = preview->AddComponent<StagePreviewItem>();
    item->_buildingRoot = store.CreateGameObject("Buildings", preview->GetTransform())->GetTransform();
    GameObject* lock = store.CreateGameObject("Lock", preview->GetTransform());
    lock->AddComponent<MeshRenderer>(meshes::Box({1, 1, 0.3f}), material);
    item->_lockObj = lock;
    return preview;
}

void BuildLobby(Scene& s, GameObject* previewTemplate) {
    GameObject* cameraObject = s.CreateGameObject("LobbyCamera");
    cameraObject->GetTransform()->SetLocalPosition({0, 6, -9});
    cameraObject->GetTransform()->SetLocalEulerAngles({30, 0, 0});
    s.CreateGameObject("Sun")->AddComponent<Light>();
    Transform* root = s.CreateGameObject("Previews")->GetTransform();
    GameObject* canvas = s.CreateGameObject("Canvas");
    canvas->AddComponent<Canvas>();
    auto* lobby = s.CreateGameObject("Lobby")->AddComponent<Lobby>();
    lobby->_camera = cameraObject->AddComponent<Camera>();
    lobby->_previewItemRoot = root;
    lobby->_previewTemplate = previewTemplate;
    lobby->_interval = 8.0f;
    lobby->_nextBtn = s.CreateGameObject("Next", canvas->GetTransform())->AddComponent<Button>();
    lobby->_lastBtn = s.CreateGameObject("Last", canvas->GetTransform())->AddComponent<Button>();
    lobby->_playBtn = s.CreateGameObject("Play", canvas->GetTransform())->AddComponent<Button>();
    lobby->_stagetext = s.CreateGameObject("Stage", canvas->GetTransform())->AddComponent<Text>();
    lobby->_ThemeText = s.CreateGameObject("Theme", canvas->GetTransform())->AddComponent<Text>();
}

// The scenes of a runtime: a boot scene with the data manager (a foundation for 5 x 5 boards) and
// the lobby; `solved` stages solved, each with a city of 25 buildings, the last solved one in play.
template <class World> void SetUpLobby(World& world, int solved) {
    SceneManager& scenes = world.GetRuntime().Scenes();
    GameObject* previewTemplate = RegisterTemplates();
    GameObject* foundation = Resources::TemplateStore().CreateGameObject("Foundation");
    foundation->AddComponent<MeshRenderer>(meshes::Box({6, 0.2f, 6}), Material::Create("Ground"));
    scenes.RegisterScene("Boot", [foundation](Scene& s) {
        s.CreateGameObject("GameDataManager")
            ->AddComponent<GameDataManager>()
            ->SetLayoutSettings({{5, foundation, 60.0f}});
    });
    scenes.RegisterScene("Lobby", [previewTemplate](Scene& s) { BuildLobby(s, previewTemplate); });
    scenes.RegisterScene("Empty", [](Scene&) {});
    PlayerPrefs::Reload();
    PlayerPrefs::SetInt("UnLockedStage", solved);
    PlayerPrefs::SetInt("PlayingStage", solved - 1);
    for (int stage = 0; stage < solved; ++stage) {
        std::string city;
        for (int cell = 0; cell < 25; ++cell) {
            if (cell > 0) {
                city += '|';
            }
            city += BuildingPath(1 + (stage + cell) % kHeights, (stage * 7 + cell) % kShapesPerHeight);
        }
        PlayerPrefs::SetString(std::to_string(stage), city);
    }
    scenes.LoadSceneNow("Boot");
    world.StepFrames(2);
}

template <class World> void EnterLobby(World& world) {
    world.GetRuntime().Scenes().LoadSceneNow("Lobby");
    world.StepFrames(60); // past the camera's slide
}

void BM_LobbyFrame(benchmark::State& state) {
    ScratchFolders folders;
    ScopedQuietLog quiet;
    HeadlessWorld world(540, 1170);
    SetUpLobby(world, static_cast<int>(state.range(0)));
    EnterLobby(world);
    window::FrameDrawList frame;
    for (auto _ : state) {
        world.Step();
        window::BuildSceneDrawList(frame);
        benchmark::DoNotOptimize(frame.batches.data());
    }
    std::size_t instances = 0;
    for (const window::MeshBatch& batch : frame.batches) {
        instances += batch.models.size();
    }
    state.counters["drawn"] = static_cast<double>(instances);
    state.counters["objects"] = static_cast<double>(world.GetRuntime().Scenes().ActiveScene().ObjectCount());
}
BENCHMARK(BM_LobbyFrame)->Arg(3)->Arg(60)->Unit(benchmark::kMicrosecond);

void BM_LobbyRenderedFrame(benchmark::State& state) {
    ScratchFolders folders;
    ScopedQuietLog quiet;
    window::WindowSettings settings; // 540 x 1170
    std::unique_ptr<window::WindowWorld> world = window::WindowWorld::Open(settings);
    if (!world) {
        state.SkipWithError("no GL window (set SDL_VIDEODRIVER=offscreen without a display)");
        return;
    }
    SetUpLobby(*world, static_cast<int>(state.range(0)));
    EnterLobby(*world);
    for (auto _ : state) {
        world->Step();
    }
}
BENCHMARK(BM_LobbyRenderedFrame)->Arg(3)->Arg(60)->Unit(benchmark::kMillisecond);

// From the scene load to the end of the lobby's first frame, which builds every preview.
void BM_LobbyStartUp(benchmark::State& state) {
    ScratchFolders folders;
    ScopedQuietLog quiet;
    HeadlessWorld world(540, 1170);
    SetUpLobby(world, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        world.GetRuntime().Scenes().LoadSceneNow("Lobby");
        world.Step();
        state.PauseTiming();
        world.GetRuntime().Scenes().LoadSceneNow("Empty");
        world.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LobbyStartUp)->Arg(60)->Unit(benchmark::kMillisecond);

} // namespace

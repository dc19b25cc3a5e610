// Frame cost of a finished 5 x 5 city made of the content kit (its buildings, street ring, cars,
// trees, decorations and flyers) against a frame that only clears, side by side in one run at the
// phone-sized 540 x 1170. The draw calls follow the kinds of mesh, not the copies.
// Run with SDL_VIDEODRIVER=offscreen where there is no display; SKYLINE_CITY_PNG=<file> also saves
// the city frame, for looking at what a change to the renderer did to the picture, and
// SKYLINE_CITY_THEME=<name> builds another theme's city than Night's.
#include "content/city_kit.h"
#include "content/kit/buildings.h"
#include "content/register_resources.h"
#include "content/templates/board_pieces.h"
#include "content/themes/theme.h"
#include "engine/backend/headless/headless_world.h"
#include "engine/backend/window/gl_window.h"
#include "engine/backend/window/png_file.h"
#include "engine/backend/window/renderer.h"
#include "engine/backend/window/scene_draw.h"
#include "engine/core/instantiate.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/services/resources.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>

using namespace engine::window;
using namespace skyline::content;

namespace {

constexpr int kBoard = 5;

engine::GameObject* Place(const std::string& path, glm::vec3 at, float yaw = 0.0f) {
    engine::GameObject* copy = engine::Instantiate(*engine::Resources::Load<engine::GameObject>(path));
    copy->GetTransform()->SetLocalPosition(at);
    copy->GetTransform()->SetLocalEulerAngles({0, yaw, 0});
    return copy;
}

// The city as the victory leaves it: a building of each cell's height, a third to two thirds of
// the tree markers planted, cars on the route, the city decorations and every flyer.
void BuildCity(const Theme& theme) {
    engine::GameObject* camera = engine::CreateGameObject("Camera");
    camera->AddComponent<engine::Camera>()->SetFieldOfView(BoardFieldOfView(kBoard));
    const float pitch = glm::radians(kBoardCameraPitch), yaw = glm::radians(kBoardCameraYaw);
    camera->GetTransform()->SetPosition(kBoardCameraDistance * glm::vec3(-std::sin(yaw) * std::cos(pitch),
                                                                         std::sin(pitch),
                                                                         -std::cos(yaw) * std::cos(pitch)));
    camera->GetTransform()->LookAt(glm::vec3(0.0f));
    engine::CreateGameObject("Sun")->AddComponent<engine::Light>()->GetTransform()->SetEulerAngles(
        {50, 65, 0});
    BuildStreetRing(engine::Runtime::Current().Scenes().ActiveScene(), nullptr, theme, kBoard);
    Place(FoundationTemplatePath(kBoard), glm::vec3(0.0f));
    for (int r = 0; r < kBoard; ++r) {
        for (int c = 0; c < kBoard; ++c) {
            const int h = (r + c) % kBoard + 1;
            Place(BuildingFolder(theme.token, h) + BuildingName(theme, h, (r * 3 + c) % kBuildingsPerHeight),
                  {static_cast<float>(r) - 2.0f, 0.0f, static_cast<float>(c) - 2.0f});
        }
    }
    const auto markers = TreeMarkerPositions(kBoard);
    for (size_t i = 0; i < markers.size(); i += 2) {
        Place(TreeTemplatePath(static_cast<int>(i) % kTreeKinds), markers[i]);
    }
    const auto route = WayPointPositions(kBoard);
    for (size_t i = 0; i < route.size(); i += route.size() / 6) {
        Place(CarTemplatePath(static_cast<int>(i) % kCarKinds), route[i]);
    }
    const auto spots = DecorationPositions(kBoard);
    Place(kFountainPath, spots[0]);
    Place(kFlagsPath, spots[2]);
    Place(kBalloonsPath, spots[3]);
    for (int kind = 0; kind < kFlyerKinds; ++kind) {
        Place(FlyerTemplatePath(kind), {0.0f, 4.0f, 0.0f});
    }
}

struct Bench {
    std::unique_ptr<GlWindow> window;
    Renderer renderer;
    engine::HeadlessWorld world{540, 1170};
    FrameDrawList clearOnly;
    FrameDrawList city;

    Bench() {
        window = GlWindow::Open(WindowOptions{}); // 540 x 1170
        if (!window || !renderer.Create(window->DrawableSize())) {
            window.reset();
            return;
        }
        RegisterContentResources();
        const char* theme = std::getenv("SKYLINE_CITY_THEME");
        BuildCity(*FindTheme(theme != nullptr ? theme : "Night"));
        world.StepSeconds(1.0); // cars placed, flyers a second into their laps
        BuildSceneDrawList(city);
        clearOnly.cameras = city.cameras;
    }

    void Frame(const FrameDrawList& frame) {
        renderer.BeginFrame(window->DrawableSize());
        renderer.Draw(frame);
        renderer.EndFrame();
        renderer.Present(window->DrawableSize());
        window->Swap();
        glFinish(); // the frame's work done, not just queued
    }
};

Bench& Shared() {
    static Bench bench;
    return bench;
}

// Both frames alternately, so the ratio compares them under the same machine load.
void BM_FinishedCityAgainstClearOnly(benchmark::State& state) {
    Bench& bench = Shared();
    if (!bench.window) {
        state.SkipWithError("no GL window (set SDL_VIDEODRIVER=offscreen without a display)");
        return;
    }
    using Clock = std::chrono::steady_clock;
    double clearSeconds = 0.0, citySeconds = 0.0;
    for (auto _ : state) {
        const auto a = Clock::now();
        bench.Frame(bench.clearOnly);
        const auto b = Clock::now();
        bench.Frame(bench.city);
        const auto c = Clock::now();
        clearSeconds += std::chrono::duration<double>(b - a).count();
        citySeconds += std::chrono::duration<double>(c - b).count();
    }
    if (const char* png = std::getenv("SKYLINE_CITY_PNG")) {
        bench.Frame(bench.city);
        const glm::ivec2 size = bench.renderer.FrameSize();
        WritePng(png, size.x, size.y, bench.renderer.ReadPixels());
    }
    state.counters["clear_ms"] = clearSeconds * 1000.0 / static_cast<double>(state.iterations());
    state.counters["city_ms"] = citySeconds * 1000.0 / static_cast<double>(state.iterations());
    state.counters["ratio"] = citySeconds / clearSeconds;
    state.counters["batches"] = static_cast<double>(bench.city.batches.size());
    state.counters["draw_calls"] = bench.renderer.Stats().meshDrawCalls;
    state.counters["instances"] = bench.renderer.Stats().instances;
}
BENCHMARK(BM_FinishedCityAgainstClearOnly)->Unit(benchmark::kMillisecond);

} // namespace

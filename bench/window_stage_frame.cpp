// A stage's frame in the window, the native side of the browser's measure
// (bench/web_stage_frame.mjs): the first stage played to its city by the browser tests' script,
// then frames stepped and drawn in a 1080 x 2340 window (the phone page's drawing buffer), each
// finished before the next. Run with SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy.
#include "app/app_options.h"
#include "app/game_boot.h"
#include "app/script_session.h"
#include "engine/backend/window/gl.h"
#include "engine/backend/window/window_world.h"
#include "engine/core/random.h"
#include "engine/services/user_data.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

void BM_StageFrameInTheWindow(benchmark::State& state) {
    const std::filesystem::path home = std::filesystem::temp_directory_path() / "skyline-bench-stage-frame";
    std::filesystem::remove_all(home);
    engine::SetUserDataDirectory(home);
    engine::Random::InitState(7); // the browser tests' seed: the same city
    engine::window::WindowSettings settings;
    settings.window.width = 1080;
    settings.window.height = 2340;
    auto world = engine::window::WindowWorld::Open(settings);
    if (!world) {
        state.SkipWithError("no GL window (set SDL_VIDEODRIVER=offscreen without a display)");
        return;
    }
    skyline::AppOptions options;
    auto session = skyline::OpenLineSession(options);
    skyline::BootGame(world->GetRuntime(), options);
    world->GetRuntime().Scenes().LoadSceneNow(world->GetRuntime().Scenes().SceneNames().front());
    const engine::automation::ScriptBackend backend{
        &world->InjectedPointer(), [&world](float delta) { world->Step(delta); }, {}, {}};
    std::ifstream script(SKYLINE_WEB_SCRIPTS "/first_stage.txt");
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        const std::string result = session->RunLine(line, ++number, backend);
        if (result.find("\"ok\":false") != std::string::npos) {
            state.SkipWithError(("the script failed: " + result).c_str());
            return;
        }
    }
    for (auto _ : state) {
        world->Step();
        unsigned char pixel[4];
        glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel); // the frame's work done, as the page does
    }
    world->GetRuntime().Quit();
    std::filesystem::remove_all(home);
}
BENCHMARK(BM_StageFrameInTheWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

} // namespace

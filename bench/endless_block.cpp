// Frames while an endless block is made: the block maker gives the generator one slice a frame, so
// the longest frame (longest_frame_ms) stays near BlockMaker::Slice however hard the block, and
// ready_ms says how long after the button the block is shown. Each repetition is one 6 x 6
// crossing block (the hardest the lobby offers) from its own seed, in a headless runtime.
#include "bench/seed_repetitions.h"
#include "engine/backend/headless/headless_world.h"
#include "engine/core/log.h"
#include "game/data/game_data_manager.h"
#include "game/flow/block_maker.h"
#include "puzzle/line_orderings.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

void BM_EndlessSixBySixCrossing(benchmark::State& state) {
    static std::uint64_t seed = 0;
    const engine::ScopedQuietLog quiet; // the data manager finds no stage table here
    engine::HeadlessWorld world;
    engine::SceneManager& scenes = world.GetRuntime().Scenes();
    skyline::BlockMaker* maker = nullptr;
    scenes.RegisterScene("Lobby", [&maker](engine::Scene& s) {
        engine::GameObject* object = s.CreateGameObject("GameDataManager");
        object->AddComponent<skyline::GameDataManager>();
        maker = object->AddComponent<skyline::BlockMaker>();
    });
    scenes.RegisterScene("Game", [](engine::Scene&) {});
    // The maker's object outlives the scene changes a made block brings, as in the game.
    scenes.LoadSceneNow("Lobby");
    world.Step();
    double longest = 0.0, frames = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        puzzle::ForgetLineFits();
        state.ResumeTiming();
        maker->Make(skyline::EndlessRequest({6, puzzle::Grade::Crossing}, seed++));
        const Clock::time_point start = Clock::now();
        while (maker->Busy()) {
            const Clock::time_point frameStart = Clock::now();
            world.Step();
            longest = std::max(longest,
                               std::chrono::duration<double, std::milli>(Clock::now() - frameStart).count());
            ++frames;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    state.counters["longest_frame_ms"] = longest;
    state.counters["frames"] = frames;
}

BENCHMARK(BM_EndlessSixBySixCrossing)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply(bench_support::OneStagePerSeed);

} // namespace

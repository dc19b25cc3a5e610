// Start-up cost of the game's content: every theme's materials, pictures and sixty city buildings,
// the board's templates, the sounds and the city kit, registered into a fresh runtime.
#include "content/register_resources.h"
#include "engine/backend/headless/headless_world.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void BM_RegisterContentResources(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<engine::HeadlessWorld>(540, 1170);
        state.ResumeTiming();
        skyline::content::RegisterContentResources();
        state.PauseTiming();
        world.reset(); // the registry ends with its runtime
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RegisterContentResources)->Unit(benchmark::kMillisecond);

} // namespace

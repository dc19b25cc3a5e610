// How long the generator takes for one uniquely solvable stage of a size and grade. One stage
// per repetition, each from a cold start (remembered line fits forgotten), so the median
// aggregate is the median single generation; the seed sequence is fixed, so runs compare.
#include "tools/stages/generator.h"
#include "tools/stages/line_orderings.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

using stages::Grade;

void BM_GenerateStage(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    const auto grade = static_cast<Grade>(state.range(1));
    // One generator per size and grade, continued across repetitions.
    static std::map<std::pair<int, Grade>, std::unique_ptr<stages::Rng>> generators;
    auto& rng = generators[{size, grade}];
    if (!rng) {
        rng = std::make_unique<stages::Rng>(1000 * static_cast<std::uint64_t>(size) +
                                            static_cast<std::uint64_t>(grade));
    }
    for (auto _ : state) {
        state.PauseTiming();
        stages::ForgetLineFits();
        state.ResumeTiming();
        if (!stages::GenerateStage(size, grade, *rng)) {
            state.SkipWithError("no stage found");
        }
    }
    state.SetLabel(std::to_string(size) + "x" + std::to_string(size) + " " +
                   std::string(stages::GradeName(grade)));
}

void SmallBoards(benchmark::internal::Benchmark* bench) {
    for (int grade = 1; grade <= stages::kGradeCount; ++grade) {
        bench->Args({5, grade});
    }
    bench->Args({4, static_cast<int>(Grade::Crossing)});
    bench->Args({6, static_cast<int>(Grade::Orderings)});
    bench->Args({6, static_cast<int>(Grade::Crossing)});
}

BENCHMARK(BM_GenerateStage)
    ->Apply(SmallBoards)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(101)
    ->ReportAggregatesOnly(true);

BENCHMARK(BM_GenerateStage)
    ->Args({9, static_cast<int>(Grade::Orderings)})
    ->Args({9, static_cast<int>(Grade::Crossing)})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

} // namespace

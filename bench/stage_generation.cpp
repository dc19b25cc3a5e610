// How long the generator takes for one uniquely solvable stage of each size 4..9 and each
// grade. Each repetition is one stage from its own seed (21 seeds per size and grade), from a
// cold start (remembered line fits forgotten), so the median aggregate is the median over those
// seeds and the seeds are the same on every run.
#include "bench/seed_repetitions.h"
#include "puzzle/generator.h"
#include "puzzle/line_orderings.h"

#include <benchmark/benchmark.h>

#include <map>

namespace {

using puzzle::Grade;

void BM_GenerateStage(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    const auto grade = static_cast<Grade>(state.range(1));
    // The repetition number of each size and grade names its seed.
    static std::map<std::pair<int, Grade>, std::uint64_t> repetitions;
    const std::uint64_t seed = 1000 * static_cast<std::uint64_t>(size) +
                               100 * static_cast<std::uint64_t>(grade) + repetitions[{size, grade}]++;
    for (auto _ : state) {
        state.PauseTiming();
        puzzle::ForgetLineFits();
        puzzle::Rng rng(seed);
        state.ResumeTiming();
        if (!puzzle::GenerateStage(size, grade, rng).stage) {
            state.SkipWithError("no stage found");
        }
    }
    state.SetLabel(std::to_string(size) + "x" + std::to_string(size) + " " +
                   std::string(puzzle::GradeName(grade)));
}

void EverySizeAndGrade(benchmark::internal::Benchmark* bench) {
    for (int size = 4; size <= 9; ++size) {
        for (int grade = 1; grade <= puzzle::kGradeCount; ++grade) {
            bench->Args({size, grade});
        }
    }
}

BENCHMARK(BM_GenerateStage)
    ->Apply(EverySizeAndGrade)
    ->Unit(benchmark::kMillisecond)
    ->Apply(bench_support::OneStagePerSeed);

} // namespace

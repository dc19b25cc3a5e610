// The generator benchmarks run one stage per repetition, each from its own seed, and report the
// worst seed beside the median: a generator's slow seeds are what a player waits for.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace bench_support {

inline constexpr int kSeeds = 21;

inline void OneStagePerSeed(benchmark::internal::Benchmark* bench) {
    bench->Iterations(1)
        ->Repetitions(kSeeds)
        ->ComputeStatistics(
            "max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); })
        ->ReportAggregatesOnly(true);
}

} // namespace bench_support

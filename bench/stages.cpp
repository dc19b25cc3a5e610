// How fast the stage tool proves stages unique: every stage of the shipped table, the whole
// check command on it, 9 x 9 boards with few clues, and a 9 x 9 stage beyond the solver's budget. Remembered
// line fits are forgotten before each timed run, so every figure is a cold start.
#include "game/data/game_data_manager.h"
#include "puzzle/line_orderings.h"
#include "puzzle/solver.h"
#include "tools/stages/command_support.h"
#include "tools/stages/stage_records.h"
#include "tools/stages/table_check.h"
#include "tools/stages/table_reading.h"

#include <benchmark/benchmark.h>

#include <iostream>

namespace {

using puzzle::Puzzle;

std::string ShippedTableText() {
    const std::string path =
        std::string(SKYLINE_SOURCE_DATA_DIR) + std::string(skyline::GameDataManager::StageTablePath);
    return stages::ReadTextFile(path, std::cerr).value_or("");
}

std::vector<Puzzle> ShippedPuzzles() {
    std::vector<Puzzle> puzzles;
    for (const stages::TableEntry& entry : stages::ReadTable(ShippedTableText()).stages) {
        puzzles.push_back(*stages::ReadShape(entry).puzzle);
    }
    return puzzles;
}

void BM_ProveShippedTableUnique(benchmark::State& state) {
    const std::vector<Puzzle> puzzles = ShippedPuzzles();
    for (auto _ : state) {
        state.PauseTiming();
        puzzle::ForgetLineFits();
        state.ResumeTiming();
        int unique = 0;
        for (const Puzzle& puzzle : puzzles) {
            unique += puzzle::Solve(puzzle, 2).Count() == 1 ? 1 : 0;
        }
        if (unique != static_cast<int>(puzzles.size())) {
            state.SkipWithError("a shipped stage is not unique");
        }
    }
    state.counters["stages"] = static_cast<double>(puzzles.size());
}
BENCHMARK(BM_ProveShippedTableUnique)->Unit(benchmark::kMillisecond);

// Parsing, the game's reader, shape checks, the proofs and the game's rule check of each solution.
void BM_CheckShippedTable(benchmark::State& state) {
    const std::string text = ShippedTableText();
    for (auto _ : state) {
        state.PauseTiming();
        puzzle::ForgetLineFits();
        state.ResumeTiming();
        if (!stages::CheckTable(text).Clean()) {
            state.SkipWithError("the shipped table has problems");
        }
    }
}
BENCHMARK(BM_CheckShippedTable)->Unit(benchmark::kMillisecond);

Puzzle Nine(std::vector<int> east, std::vector<int> south, std::vector<int> west, std::vector<int> north) {
    Puzzle puzzle;
    puzzle.size = 9;
    const std::vector<int>* lists[4] = {&east, &south, &west, &north};
    for (int side = 0; side < 4; ++side) {
        for (int k = 0; k < 9; ++k) {
            puzzle.clues[side][k] = (*lists[side])[k];
        }
    }
    return puzzle;
}

// Made by `skyline-stages generate --size 9 --count 4 --difficulty D --seed S` with D orderings,
// crossing and guess and S 901, 902 and 903; 15 to 22 of the 36 clues each.
const std::vector<Puzzle> kNineByNine = {
    Nine({0, 0, 4, 3, 0, 7, 2, 2, 4}, {5, 5, 0, 0, 8, 3, 0, 2, 3}, {4, 0, 2, 0, 8, 4, 5, 4, 0},
         {0, 0, 0, 6, 0, 7, 0, 0, 0}),
    Nine({0, 5, 2, 3, 6, 3, 3, 2, 8}, {0, 2, 6, 0, 5, 0, 0, 0, 0}, {0, 0, 3, 5, 0, 5, 4, 4, 2},
         {0, 6, 4, 4, 0, 8, 0, 0, 0}),
    Nine({0, 2, 6, 5, 0, 2, 0, 2, 2}, {0, 8, 0, 0, 0, 6, 6, 2, 0}, {0, 0, 0, 0, 2, 4, 0, 0, 0},
         {0, 0, 0, 3, 4, 3, 9, 2, 5}),
    Nine({5, 6, 5, 4, 5, 0, 0, 0, 0}, {0, 0, 3, 0, 5, 4, 4, 7, 0}, {2, 5, 0, 5, 4, 5, 0, 4, 0},
         {3, 0, 3, 5, 0, 8, 6, 0, 3}),
    Nine({0, 0, 7, 0, 9, 0, 5, 0, 0}, {2, 0, 0, 4, 3, 0, 5, 0, 0}, {0, 0, 4, 4, 0, 8, 3, 0, 4},
         {3, 0, 0, 1, 4, 0, 6, 3, 2}),
    Nine({0, 3, 0, 1, 7, 6, 0, 5, 0}, {0, 2, 6, 7, 6, 1, 0, 2, 0}, {5, 3, 0, 3, 0, 0, 8, 2, 0},
         {0, 5, 8, 0, 0, 0, 0, 0, 4}),
    Nine({4, 0, 0, 4, 0, 0, 2, 0, 0}, {0, 0, 0, 0, 1, 5, 8, 6, 5}, {0, 8, 3, 2, 0, 2, 0, 0, 0},
         {5, 0, 0, 0, 5, 0, 0, 7, 0}),
    Nine({4, 5, 5, 0, 0, 2, 2, 3, 3}, {0, 0, 0, 8, 0, 4, 7, 5, 3}, {0, 5, 0, 6, 6, 0, 0, 0, 4},
         {0, 4, 0, 4, 0, 0, 2, 2, 5}),
    Nine({3, 0, 3, 1, 7, 7, 0, 4, 3}, {0, 4, 7, 5, 5, 0, 0, 0, 2}, {3, 4, 0, 0, 0, 0, 7, 8, 0},
         {0, 0, 7, 0, 0, 0, 0, 2, 3}),
    Nine({3, 0, 1, 3, 4, 5, 0, 0, 0}, {0, 0, 1, 6, 0, 9, 3, 3, 0}, {5, 3, 8, 4, 0, 5, 0, 0, 2},
         {3, 0, 0, 0, 4, 0, 4, 4, 6}),
    Nine({4, 0, 0, 0, 0, 2, 0, 6, 6}, {0, 0, 7, 0, 1, 0, 2, 4, 3}, {0, 0, 0, 2, 0, 8, 5, 6, 3},
         {7, 6, 4, 0, 3, 3, 0, 0, 2}),
    Nine({0, 5, 6, 0, 0, 0, 4, 4, 0}, {0, 3, 0, 0, 5, 7, 4, 7, 0}, {7, 6, 0, 0, 5, 0, 0, 1, 2},
         {0, 0, 3, 0, 0, 0, 5, 7, 0}),
};

// One solve per repetition, the boards in turn, so that the median aggregate is the median
// single solve.
void BM_ProveNineByNineUnique(benchmark::State& state) {
    static std::size_t next = 0;
    const Puzzle& puzzle = kNineByNine[next++ % kNineByNine.size()];
    for (auto _ : state) {
        state.PauseTiming();
        puzzle::ForgetLineFits();
        state.ResumeTiming();
        if (puzzle::Solve(puzzle, 2).Count() != 1) {
            state.SkipWithError("a 9 x 9 board is not unique");
        }
    }
}
BENCHMARK(BM_ProveNineByNineUnique)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(60)
    ->ReportAggregatesOnly(true);

// A random 9 x 9 stage with about 60% of its square's clues that has two solutions, the second
// found only after some 1.8 million search nodes (half a minute): the default budget stops the
// search long before, which is the time check, solve and grade spend on such a stage.
void BM_SolveToTheNodeBudget(benchmark::State& state) {
    const Puzzle puzzle = Nine({3, 0, 0, 4, 4, 3, 2, 4, 2}, {4, 2, 5, 3, 0, 0, 0, 0, 0},
                               {2, 2, 0, 1, 0, 2, 0, 5, 3}, {2, 4, 5, 0, 0, 0, 0, 0, 3});
    for (auto _ : state) {
        state.PauseTiming();
        puzzle::ForgetLineFits();
        state.ResumeTiming();
        if (puzzle::Solve(puzzle, 2).Decided()) {
            state.SkipWithError("the stage was decided within the budget");
        }
    }
}
BENCHMARK(BM_SolveToTheNodeBudget)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

} // namespace

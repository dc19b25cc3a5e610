// Exhaustive solver: counts a stage's solutions up to a limit and keeps the ones it found, so a
// stage is proved unique when the count stops at 1 with the limit at 2.
#pragma once

#include "tools/stages/candidates.h"
#include "tools/stages/puzzle.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace stages {

struct SolveResult {
    // Solutions found, never more than the limit asked for.
    std::vector<Grid> solutions;
    // Search nodes visited: how hard the proof was, for benchmarks and reports.
    std::int64_t nodes = 0;

    [[nodiscard]] int Count() const { return static_cast<int>(solutions.size()); }
};

// How far the solver's propagation alone gets, without searching: the candidates left in
// every cell; none when it meets a contradiction.
[[nodiscard]] std::optional<Candidates> Propagate(const Puzzle& puzzle);

// Stops at the limit-th solution. A puzzle outside the tool's sizes or with a clue outside
// 0..size has no solution.
[[nodiscard]] SolveResult Solve(const Puzzle& puzzle, int limit = 2);

} // namespace stages

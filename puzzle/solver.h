// Exhaustive solver: counts a stage's solutions up to a limit and keeps the ones it found, so a
// stage is proved unique when the count stops at 1 with the limit at 2. A search node budget
// bounds the work: a crafted or unlucky 9 x 9 stage can otherwise keep it busy for hours.
#pragma once

#include "puzzle/candidates.h"
#include "puzzle/puzzle.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace puzzle {

struct SolveResult {
    // Solutions found, never more than the limit asked for.
    std::vector<Grid> solutions;
    // Search nodes visited: how hard the proof was, for benchmarks and reports.
    std::int64_t nodes = 0;
    // The budget ran out first: the count is then only as many as were found by then, and
    // says nothing about the stage.
    bool exhausted = false;

    [[nodiscard]] int Count() const { return static_cast<int>(solutions.size()); }
    // Known to have no solution, exactly one, or more than one.
    [[nodiscard]] bool Decided() const { return !exhausted || Count() > 1; }
    [[nodiscard]] bool Unique() const { return !exhausted && Count() == 1; }
};

// How far the solver's propagation alone gets, without searching: the candidates left in
// every cell; none when it meets a contradiction.
[[nodiscard]] std::optional<Candidates> Propagate(const Puzzle& puzzle);

// A few seconds of work at 9 x 9 (some 25,000 nodes a second): enough for every stage the
// generator makes and for all but the rarest 9 x 9 stages with a random share of clues.
inline constexpr std::int64_t kDefaultNodeBudget = 100'000;

// What is said of a stage whose search ran out of budget before it was decided.
inline constexpr const char* kTooHardToDecide = "too hard to decide within the budget";

// Stops at the limit-th solution, or after visiting maxNodes search nodes. A puzzle outside the
// sizes 1..kMaxSize or with a clue or given outside 0..size has no solution.
[[nodiscard]] SolveResult Solve(const Puzzle& puzzle, int limit = 2,
                                std::int64_t maxNodes = kDefaultNodeBudget);

} // namespace puzzle

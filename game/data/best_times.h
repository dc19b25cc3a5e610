// The player's best run of each solved stage: the fewest seconds and the fewest moves, each kept on
// its own (a fast run and a frugal run need not be the same one). They live in the preference store
// under keys of their own, "BestSeconds{index}" and "BestMoves{index}", beside the progress keys and
// never instead of them. A generated block keeps its best the same way under keys of its own
// (RunKeys).
#pragma once

#include <optional>
#include <string>

namespace skyline {

struct StageRun {
    float seconds = 0.0f; // of clock time, from the board's set-up to the move that solved it
    int moves = 0;        // placements, removals and clears, redone ones included
};

[[nodiscard]] std::string BestSecondsKey(int stageIndex);
[[nodiscard]] std::string BestMovesKey(int stageIndex);

// Beyond these a stored best is no run a player made: a hand edit or a damaged store.
inline constexpr float kLongestBestSeconds = 100.0f * 3600.0f;
inline constexpr int kMostBestMoves = 1'000'000;

// The two preference keys one best run is kept under, and what it is the best of, for messages
// ("stage 2", "day 2027-01-10").
struct RunKeys {
    std::string seconds;
    std::string moves;
    std::string what;
};
[[nodiscard]] RunKeys StageRunKeys(int stageIndex);

// None for a run never made. A stored value that no run can have (not a number, a time outside
// 0 .. kLongestBestSeconds, moves outside 1 .. kMostBestMoves) reads as none, with one warning line
// per pair of keys; the next win writes over it.
[[nodiscard]] std::optional<StageRun> GetBestRun(const RunKeys& keys);
[[nodiscard]] std::optional<StageRun> GetBestRun(int stageIndex);
// Keeps whichever of time and moves beats the stored best and returns the best after the run. The
// caller saves the store: the victory saves the best with the city and its unlock, in one save, so
// a crash keeps all three or none.
StageRun RecordBestRun(const RunKeys& keys, StageRun run);
StageRun RecordStageRun(int stageIndex, StageRun run);

// "1:07" (minutes and seconds, rounded down), "1:02:03" past an hour.
[[nodiscard]] std::string FormatSeconds(float seconds);
// "Best 1:07 · 14 moves"
[[nodiscard]] std::string FormatBestRun(const StageRun& best);

} // namespace skyline

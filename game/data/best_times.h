// The player's best run of each solved stage: the fewest seconds and the fewest moves, each kept on
// its own (a fast run and a frugal run need not be the same one). They live in the preference store
// under keys of their own, "BestSeconds{index}" and "BestMoves{index}", beside the progress keys and
// never instead of them.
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

// None for a stage never solved. A stored value that no run can have (not a number, a time outside
// 0 .. kLongestBestSeconds, moves outside 1 .. kMostBestMoves) reads as none, with one warning line
// per stage; the next win of the stage writes over it.
[[nodiscard]] std::optional<StageRun> GetBestRun(int stageIndex);
// Keeps whichever of time and moves beats the stored best and returns the best after the run. The
// caller saves the store: the victory saves the best with the city and its unlock, in one save, so
// a crash keeps all three or none.
StageRun RecordStageRun(int stageIndex, StageRun run);

// "1:07" (minutes and seconds, rounded down), "1:02:03" past an hour.
[[nodiscard]] std::string FormatSeconds(float seconds);
// "Best 1:07 · 14 moves"
[[nodiscard]] std::string FormatBestRun(const StageRun& best);

} // namespace skyline

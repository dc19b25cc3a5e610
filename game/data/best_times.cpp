/*
 * Keeps a pair of records, time and moves, under the two keys a RunKeys names; the overloads
 * taking a stage index only build those keys and pass them on. Recording reads the old best
 * through the same check as any reader, so a spoiled pair counts as none and is replaced whole by
 * the new run. The Format functions turn a run into display text and touch no store.
 */
#include "game/data/best_times.h"

#include "engine/core/log.h"
#include "engine/services/player_prefs.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

namespace skyline {

using engine::PlayerPrefs;

std::string BestSecondsKey(int stageIndex) { return "BestSeconds" + std::to_string(stageIndex); }
std::string BestMovesKey(int stageIndex) { return "BestMoves" + std::to_string(stageIndex); }

namespace {

// What a spoiled store holds, for the warning: the raw numbers, never formatted as a time.
std::string FormatStored(const StageRun& stored) {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%g", static_cast<double>(stored.seconds));
    return std::string(seconds) + " s, " + std::to_string(stored.moves) + " moves";
}

} // namespace

RunKeys StageRunKeys(int stageIndex) {
    return {BestSecondsKey(stageIndex), BestMovesKey(stageIndex), "stage " + std::to_string(stageIndex)};
}

std::optional<StageRun> GetBestRun(const RunKeys& keys) {
    // Half a pair is no run: with either key absent the result is none, without a warning.
    if (!PlayerPrefs::HasKey(keys.seconds) || !PlayerPrefs::HasKey(keys.moves)) {
        return std::nullopt;
    }
    const StageRun best{PlayerPrefs::GetFloat(keys.seconds, -1.0f), PlayerPrefs::GetInt(keys.moves, -1)};
    // Written so that NaN fails too.
    const bool sane = best.seconds >= 0.0f && best.seconds <= kLongestBestSeconds && best.moves >= 1 &&
                      best.moves <= kMostBestMoves;
    if (!sane) {
        static std::set<std::string> warned;
        // The set lasts as long as the program, and insert reports true only the first time, so
        // repeated reads of one spoiled pair do not fill the log.
        if (warned.insert(keys.seconds).second) {
            engine::LogWarning("DATA: the stored best of " + keys.what + " (" + keys.seconds + ", " +
                               keys.moves + ") is no run (" + FormatStored(best) +
                               "); it reads as none until it is solved again");
        }
        return std::nullopt;
    }
    return best;
}

std::optional<StageRun> GetBestRun(int stageIndex) { return GetBestRun(StageRunKeys(stageIndex)); }

StageRun RecordBestRun(const RunKeys& keys, StageRun run) {
    StageRun best = run;
    if (const std::optional<StageRun> stored = GetBestRun(keys)) {
        // Each figure is compared alone: a stored 70 s with 14 moves and a run of 65 s with 16
        // moves leave 65 s with 14 moves.
        best.seconds = std::min(stored->seconds, run.seconds);
        best.moves = std::min(stored->moves, run.moves);
    }
    PlayerPrefs::SetFloat(keys.seconds, best.seconds);
    PlayerPrefs::SetInt(keys.moves, best.moves);
    return best;
}

StageRun RecordStageRun(int stageIndex, StageRun run) { return RecordBestRun(StageRunKeys(stageIndex), run); }

std::string FormatSeconds(float seconds) {
    // NaN, infinity and negative times show as 0:00; they are sorted out before the cast, which is
    // undefined for a value that long cannot hold. 67.9 becomes 67, shown as 1:07.
    const long total = std::isfinite(seconds) && seconds > 0.0f ? static_cast<long>(seconds) : 0L;
    char text[32];
    if (total >= 3600) {
        // 3723 seconds gives 1, 62 % 60 = 2 and 3: "1:02:03".
        std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", total / 3600, total / 60 % 60, total % 60);
    } else {
        std::snprintf(text, sizeof text, "%ld:%02ld", total / 60, total % 60);
    }
    return text;
}

std::string FormatBestRun(const StageRun& best) {
    return "Best " + FormatSeconds(best.seconds) + " \u00b7 " + std::to_string(best.moves) +
           (best.moves == 1 ? " move" : " moves");
}

} // namespace skyline

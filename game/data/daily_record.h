// The player's record of daily blocks, in the preference store beside the table's progress and
// never instead of it: the best run of each solved day ("DailySeconds{date}", "DailyMoves{date}"),
// the days solved ("DailyDays", dates joined by commas, oldest first), the city each of the latest
// days became ("DailyCity{date}") and the streak of days in a row that ends at the latest one
// ("DailyStreak").
#pragma once

#include "game/data/best_times.h"
#include "puzzle/calendar_date.h"

#include <string>
#include <string_view>
#include <vector>

namespace skyline {

inline constexpr std::string_view DailyDaysKey = "DailyDays";
inline constexpr std::string_view DailyStreakKey = "DailyStreak";
// The cities of this many latest solved days are kept for the lobby; older ones are dropped.
inline constexpr int DailyCitiesKept = 30;

[[nodiscard]] RunKeys DailyRunKeys(puzzle::CalendarDate date);
[[nodiscard]] std::string DailyCityKey(puzzle::CalendarDate date);

// The days solved, oldest first, each once. An entry that is no date is skipped with one warning.
[[nodiscard]] std::vector<puzzle::CalendarDate> SolvedDays();
// The stored streak, 0 before any day is solved.
[[nodiscard]] int DailyStreak();
// The streak as it stands on `today`: the stored one while its latest day is today or yesterday
// (today's block may still be solved), 0 once a day has been missed.
[[nodiscard]] int CurrentStreak(puzzle::CalendarDate today);

// A solve of that day's block: keeps its best run, adds the day to the days solved and counts the
// streak again (days in a row up to the latest solved day; a missed day starts it anew), drops the
// cities of days before the latest DailyCitiesKept. Returns the best run of the day. The caller
// saves the store, with the day's city.
StageRun RecordDailySolve(puzzle::CalendarDate date, StageRun run);

} // namespace skyline

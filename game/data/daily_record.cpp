/*
 * The list of solved days is the source the rest follows from: a solve reads it, adds its date,
 * writes it back, then derives the streak and the cities to drop from it. SolvedDays returns it
 * sorted and without duplicates, which the binary search, StreakOf and the dropping of old cities
 * all depend on. Nothing here saves the store.
 */
#include "game/data/daily_record.h"

#include "engine/core/log.h"
#include "engine/services/player_prefs.h"
#include "game/data/stored_values.h"

#include <algorithm>
#include <limits>

namespace skyline {
namespace {

using engine::PlayerPrefs;

void StoreDays(const std::vector<puzzle::CalendarDate>& days) {
    std::string joined;
    for (const puzzle::CalendarDate& day : days) {
        joined += (joined.empty() ? "" : ",") + puzzle::FormatDate(day);
    }
    PlayerPrefs::SetString(DailyDaysKey, joined);
}

// Days in a row that end at the latest of `days` (sorted, each once).
int StreakOf(const std::vector<puzzle::CalendarDate>& days) {
    int streak = days.empty() ? 0 : 1;
    // Walks back from the latest day and stops at the first gap: the 1st, 2nd, 4th, 5th and 6th
    // give 3. Stopping at 2 keeps i - 2 from wrapping below zero.
    for (std::size_t i = days.size(); i >= 2; --i) {
        // Day numbers rather than day fields, so the last of a month and the first of the next are
        // neighbours.
        if (puzzle::DayNumber(days[i - 2]) + 1 != puzzle::DayNumber(days[i - 1])) {
            break;
        }
        ++streak;
    }
    return streak;
}

} // namespace

RunKeys DailyRunKeys(puzzle::CalendarDate date) {
    const std::string day = puzzle::FormatDate(date);
    return {"DailySeconds" + day, "DailyMoves" + day, "day " + day};
}

std::string DailyCityKey(puzzle::CalendarDate date) { return "DailyCity" + puzzle::FormatDate(date); }

std::vector<puzzle::CalendarDate> SolvedDays() {
    const std::string stored = PlayerPrefs::GetString(DailyDaysKey);
    std::vector<puzzle::CalendarDate> days;
    bool spoiled = false;
    for (std::size_t start = 0; start < stored.size();) {
        // With no comma left, find gives npos; the cut to the text's size makes the rest the last
        // entry, and start then passes the end.
        const std::size_t comma = std::min(stored.find(',', start), stored.size());
        if (const auto day = puzzle::ParseDate(std::string_view(stored).substr(start, comma - start))) {
            days.push_back(*day);
        } else {
            spoiled = true;
        }
        start = comma + 1;
    }
    if (spoiled) {
        static std::string warned;
        // Remembers the whole text, so the same spoiled list warns once and a changed one warns
        // again.
        if (warned != stored) {
            warned = stored;
            engine::LogWarning("DATA: " + std::string(DailyDaysKey) +
                               " holds entries that are no date; they are skipped");
        }
    }
    // Sorting comes first because unique removes only neighbouring duplicates.
    std::sort(days.begin(), days.end());
    days.erase(std::unique(days.begin(), days.end()), days.end());
    return days;
}

int DailyStreak() { return StoredInt(DailyStreakKey, 0, 0, std::numeric_limits<int>::max()); }

int CurrentStreak(puzzle::CalendarDate today) {
    const std::vector<puzzle::CalendarDate> days = SolvedDays();
    // A latest day after today, as when the clock was set back, also counts as going.
    const bool going = !days.empty() && puzzle::DayNumber(days.back()) >= puzzle::DayNumber(today) - 1;
    return going ? DailyStreak() : 0;
}

StageRun RecordDailySolve(puzzle::CalendarDate date, StageRun run) {
    std::vector<puzzle::CalendarDate> days = SolvedDays();
    // Solving a day again leaves the list as it was; only its best run may change.
    if (!std::binary_search(days.begin(), days.end(), date)) {
        days.insert(std::upper_bound(days.begin(), days.end(), date), date);
    }
    StoreDays(days);
    // Counted anew from the whole list, so an earlier day solved late can close a gap: the 2nd
    // added to the 1st and 3rd makes 3.
    PlayerPrefs::SetInt(DailyStreakKey, StreakOf(days));
    // Written as a sum because the unsigned size minus 30 would wrap on a short list. With 32 days
    // the two oldest lose their cities.
    for (std::size_t i = 0; i + DailyCitiesKept < days.size(); ++i) {
        PlayerPrefs::DeleteKey(DailyCityKey(days[i]));
    }
    return RecordBestRun(DailyRunKeys(date), run);
}

} // namespace skyline

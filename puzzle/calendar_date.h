// A day of the proleptic Gregorian calendar, as "YYYY-MM-DD", with the arithmetic a daily block
// needs: the day after, the days between two dates and the weekday. Pure arithmetic, so every
// install (and the browser) agrees on it whatever its time zone library.
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace puzzle {

struct CalendarDate {
    int year = 1970;
    int month = 1; // 1..12
    int day = 1;   // 1..31

    friend auto operator<=>(const CalendarDate&, const CalendarDate&) = default;
};

// Dates from 1970-01-01 to 9999-12-31, the span the game's clock and "YYYY-MM-DD" cover.
inline constexpr CalendarDate kFirstDate{1970, 1, 1};
inline constexpr CalendarDate kLastDate{9999, 12, 31};

// Exactly "YYYY-MM-DD" with a day the month has (29 February only in leap years), within
// kFirstDate..kLastDate; none otherwise.
[[nodiscard]] std::optional<CalendarDate> ParseDate(std::string_view text);
[[nodiscard]] std::string FormatDate(CalendarDate date);

// Days since 1970-01-01 (0 for that day), and back.
[[nodiscard]] int DayNumber(CalendarDate date);
[[nodiscard]] CalendarDate DateOfDay(int dayNumber);

// 0 for Monday .. 6 for Sunday.
[[nodiscard]] int Weekday(CalendarDate date);

} // namespace puzzle

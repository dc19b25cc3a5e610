/*
 * Parses and prints dates and maps them to and from a running day count, from which the weekday
 * follows. ParseDate admits nothing before kFirstDate, so day numbers of parsed dates are never
 * negative. The arithmetic relies on that: integer division and remainder round towards zero,
 * which equals rounding down only for values of zero or more.
 */
#include "puzzle/calendar_date.h"

#include <charconv>

namespace puzzle {
namespace {

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// month must already be within 1..12, since it indexes the table; ParseDate tests it before
// calling.
int DaysInMonth(int year, int month) {
    constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

// The loop refuses what from_chars would let through, a leading minus or trailing characters as in
// "12x4". Empty text passes the loop but fails in from_chars.
bool Digits(std::string_view text, int& out) {
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return std::from_chars(text.data(), text.data() + text.size(), out).ec == std::errc{};
}

std::string Padded(int value, std::size_t width) {
    const std::string text = std::to_string(value);
    return text.size() < width ? std::string(width - text.size(), '0') + text : text;
}

} // namespace

std::optional<CalendarDate> ParseDate(std::string_view text) {
    CalendarDate date;
    // The size test comes first so that text[4] and text[7] exist.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-' || !Digits(text.substr(0, 4), date.year) ||
        !Digits(text.substr(5, 2), date.month) || !Digits(text.substr(8, 2), date.day)) {
        return std::nullopt;
    }
    if (date.month < 1 || date.month > 12 || date.day < 1 || date.day > DaysInMonth(date.year, date.month) ||
        date < kFirstDate || date > kLastDate) {
        return std::nullopt;
    }
    return date;
}

std::string FormatDate(CalendarDate date) {
    return Padded(date.year, 4) + "-" + Padded(date.month, 2) + "-" + Padded(date.day, 2);
}

// Howard Hinnant's days_from_civil and civil_from_days: eras of 400 years, each 146097 days,
// with the year starting in March so that the leap day falls at its end.
int DayNumber(CalendarDate date) {
    const int year = date.year - (date.month <= 2 ? 1 : 0);
    const int era = year / 400;
    const int yearOfEra = year - era * 400;
    // Months count from March as 0, and (153 * m + 2) / 5 gives the days before month m: 31 for
    // April, 61 for May. 1970-01-01 counts as day 306 of year 1969, which makes 719468 in all,
    // hence the offset subtracted below.
    const int dayOfYear = (153 * (date.month + (date.month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

CalendarDate DateOfDay(int dayNumber) {
    const int z = dayNumber + 719468;
    const int era = z / 146097;
    const int dayOfEra = z - era * 146097;
    // The corrections take out leap days before dividing by 365. Day 1460, the first leap day of
    // an era, gives 1459 / 365 = 3 and stays in year 3; a bare division would give 4.
    const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int shiftedMonth = (5 * dayOfYear + 2) / 153;
    const int day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    const int month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    return CalendarDate{yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

// 1970-01-01 was a Thursday.
int Weekday(CalendarDate date) { return (DayNumber(date) + 3) % 7; }

} // namespace puzzle

// Dates as the daily block reads them: the strict "YYYY-MM-DD" form, day numbers and weekdays.
#include "puzzle/calendar_date.h"

#include <gtest/gtest.h>

namespace puzzle {
namespace {

TEST(CalendarDate, ReadsOnlyRealDaysInTheStrictForm) {
    struct Case {
        const char* text;
        std::optional<CalendarDate> date;
    };
    const Case cases[] = {
        {"2027-01-02", CalendarDate{2027, 1, 2}},
        {"2024-02-29", CalendarDate{2024, 2, 29}}, // a leap day
        {"2000-02-29", CalendarDate{2000, 2, 29}}, // centuries divisible by 400 leap
        {"1970-01-01", kFirstDate},
        {"9999-12-31", kLastDate},
        {"2023-02-29", std::nullopt}, // not a leap year
        {"1900-02-29", std::nullopt}, // nor a century not divisible by 400
        {"2027-04-31", std::nullopt},
        {"2027-13-01", std::nullopt},
        {"2027-00-10", std::nullopt},
        {"2027-01-00", std::nullopt},
        {"1969-12-31", std::nullopt}, // before the clock's first day
        {"2027-1-2", std::nullopt},
        {"2027/01/02", std::nullopt},
        {"2027-01-02 ", std::nullopt},
        {"+027-01-02", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseDate(c.text), c.date) << c.text;
        if (c.date) {
            EXPECT_EQ(FormatDate(*c.date), c.text);
        }
    }
}

TEST(CalendarDate, DayNumbersCountDaysAndWeekdaysFollowThem) {
    EXPECT_EQ(DayNumber(kFirstDate), 0);
    EXPECT_EQ(DayNumber({2027, 1, 2}), 20820);
    EXPECT_EQ(DayNumber({2000, 3, 1}), 11017);
    EXPECT_EQ(DayNumber(kLastDate), 2932896);
    EXPECT_EQ(Weekday(kFirstDate), 3);    // a Thursday
    EXPECT_EQ(Weekday({2027, 1, 2}), 5);  // a Saturday
    EXPECT_EQ(Weekday({2024, 2, 29}), 3); // a Thursday
    // Every day from the first to past a few leap years and a century maps back to itself, one
    // day after the other.
    CalendarDate previous = kFirstDate;
    for (int day = 1; day <= DayNumber({2101, 3, 1}); ++day) {
        const CalendarDate date = DateOfDay(day);
        ASSERT_EQ(DayNumber(date), day) << FormatDate(date);
        ASSERT_LT(previous, date);
        ASSERT_EQ(ParseDate(FormatDate(date)), date);
        ASSERT_EQ(Weekday(date), (Weekday(previous) + 1) % 7);
        previous = date;
    }
}

} // namespace
} // namespace puzzle

// Blocks chosen by size and grade: the "SIZE:GRADE" form, the daily block's week, and blocks made
// from a date that are the same on every run, one solution each and of the grade the day asks.
#include "puzzle/block_choice.h"

#include "puzzle/solver.h"

#include <gtest/gtest.h>

#include <set>

namespace puzzle {
namespace {

TEST(BlockChoice, ReadsSizeAndGradeByNameOrNumber) {
    struct Case {
        const char* text;
        std::optional<BlockChoice> choice;
    };
    // A grade may be a name or a number, with 1 standing for Bounds; 6 is already past the last
    // one. The size is only read here, not judged, so 9 passes. Spaces, a missing part or a
    // trailing colon refuse the whole text.
    const Case cases[] = {
        {"6:crossing", BlockChoice{6, Grade::Crossing}},
        {"4:1", BlockChoice{4, Grade::Bounds}},
        {"5:guess", BlockChoice{5, Grade::Guess}},
        {"9:orderings", BlockChoice{9, Grade::Orderings}}, // the maker says what it can make
        {"6:hard", std::nullopt},
        {"6:6", std::nullopt},
        {"6", std::nullopt},
        {":crossing", std::nullopt},
        {"six:crossing", std::nullopt},
        {"6 :crossing", std::nullopt},
        {"6:crossing:", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseBlockChoice(c.text), c.choice) << c.text;
    }
    EXPECT_EQ(ChoiceText({6, Grade::Crossing}), "6:crossing");
    // The text form must read back to the same choice.
    EXPECT_EQ(ParseBlockChoice(ChoiceText({5, Grade::Singles})), (BlockChoice{5, Grade::Singles}));
}

TEST(BlockChoice, TheWeekStartsSmallAndGentleAndEndsOnSixBySixWithoutGivens) {
    const CalendarDate monday{2027, 1, 4};
    int previousSize = 0;
    for (int day = 0; day < 7; ++day) {
        // Goes through a day number, so adding days needs no care for month ends.
        const BlockChoice choice = DailyChoice(DateOfDay(DayNumber(monday) + day));
        EXPECT_FALSE(NeedsGivens(choice.size, choice.grade)) << "weekday " << day;
        // Sizes may repeat from one day to the next but never shrink; starting from 0 lets Monday
        // pass.
        EXPECT_GE(choice.size, previousSize) << "weekday " << day;
        // Relies on the enum running from easier to harder grades.
        EXPECT_LE(choice.grade, Grade::Crossing) << "a daily block never needs a guess";
        previousSize = choice.size;
    }
    EXPECT_EQ(DailyChoice(monday), (BlockChoice{4, Grade::Bounds}));
    EXPECT_EQ(DailyChoice({2027, 1, 9}).size, 6);  // Saturday
    EXPECT_EQ(DailyChoice({2027, 1, 10}).size, 6); // Sunday
    // The seed is the date's digits read as one decimal number: 2027 * 10000 + 1 * 100 + 2 =
    // 20270102.
    EXPECT_EQ(DailySeed({2027, 1, 2}), 20270102u);
}

// Makes a date's block from nothing but the date, in one Advance() call. A failed generation is
// reported and gives an empty Puzzle, so the optional is not dereferenced while empty. The checks
// are EXPECT because ASSERT cannot be used in a function that returns a value.
Puzzle DailyBlock(CalendarDate date) {
    StageGeneration generation = BlockGeneration(DailyChoice(date), DailySeed(date));
    EXPECT_TRUE(generation.Advance());
    EXPECT_TRUE(generation.Result().stage.has_value()) << FormatDate(date);
    return generation.Result().stage ? generation.Result().stage->puzzle : Puzzle{};
}

TEST(BlockChoice, EachDayHasItsOwnBlockTheSameOnEveryRunUniqueAndOfTheDaysGrade) {
    // Keyed by the clues alone, which tell blocks apart because these have no givens.
    std::set<std::array<std::array<int, kMaxSize>, 4>> seen;
    // Two weeks: every weekday twice.
    for (int day = 0; day < 14; ++day) {
        const CalendarDate date = DateOfDay(DayNumber({2027, 1, 4}) + day);
        const Puzzle block = DailyBlock(date);
        // A second, separate generation must match the first, so nothing but the date may
        // influence the result.
        EXPECT_EQ(DailyBlock(date), block) << FormatDate(date) << " came out differently";
        EXPECT_EQ(block.size, DailyChoice(date).size);
        EXPECT_EQ(block.GivenCount(), 0);
        EXPECT_TRUE(Solve(block, 2).Unique()) << FormatDate(date);
        // The grade is measured on the finished block, independently of what the generator was
        // asked for.
        EXPECT_EQ(GradeStage(block).grade, DailyChoice(date).grade) << FormatDate(date);
        // The same weekday comes up twice in the 14 days; the seed, which differs by date, has to
        // keep those two blocks apart.
        EXPECT_TRUE(seen.insert(block.clues).second) << FormatDate(date) << " repeats another day's block";
    }
}

TEST(BlockChoice, EveryChoiceOnSignsAloneIsMadeUniqueAndOfTheGradeAsked) {
    for (int size = 4; size <= 6; ++size) {
        // Grades are numbered from 1, so the loop runs up to and including kGradeCount.
        for (int g = 1; g <= kGradeCount; ++g) {
            const BlockChoice choice{size, static_cast<Grade>(g)};
            // These choices cannot be made from signs alone, so they are left out rather than
            // expected to fail.
            if (NeedsGivens(choice.size, choice.grade)) {
                continue;
            }
            StageGeneration generation = BlockGeneration(choice, 99);
            ASSERT_TRUE(generation.Advance());
            // Stops the test here, since the lines below dereference the stage.
            ASSERT_TRUE(generation.Result().stage.has_value()) << ChoiceText(choice);
            const Puzzle& block = generation.Result().stage->puzzle;
            EXPECT_EQ(block.GivenCount(), 0) << ChoiceText(choice);
            EXPECT_TRUE(Solve(block, 2).Unique()) << ChoiceText(choice);
            EXPECT_EQ(GradeStage(block).grade, choice.grade) << ChoiceText(choice);
        }
    }
}

} // namespace
} // namespace puzzle

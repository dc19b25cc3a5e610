// A block asked for by its size and grade rather than by a stage of the table: what an endless
// block is made of, and what a daily block's weekday asks for.
#pragma once

#include "puzzle/calendar_date.h"
#include "puzzle/generator.h"
#include "puzzle/grader.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace puzzle {

struct BlockChoice {
    int size = 4;
    Grade grade = Grade::Bounds;

    friend bool operator==(const BlockChoice&, const BlockChoice&) = default;
};

// "SIZE:GRADE", the grade by name or number ("6:crossing", "6:4"); none for anything else. The
// size is not checked against what can be made: that is the maker's to say.
[[nodiscard]] std::optional<BlockChoice> ParseBlockChoice(std::string_view text);
// "6:crossing"
[[nodiscard]] std::string ChoiceText(BlockChoice choice);

// The day's block follows its weekday: small and gentle early in the week, 6 x 6 at the weekend.
// None of these needs given heights, which a board of the game cannot show.
[[nodiscard]] BlockChoice DailyChoice(CalendarDate date);
// The seed of the day's block: its date alone (20270102 for 2 January 2027), so every install
// makes the same block on the same day.
[[nodiscard]] std::uint64_t DailySeed(CalendarDate date);

// The making of a block of that choice from that seed, on signs alone.
[[nodiscard]] StageGeneration BlockGeneration(BlockChoice choice, std::uint64_t seed);

} // namespace puzzle

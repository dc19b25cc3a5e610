/*
 * Converts block choices to and from text, derives a day's choice and seed from its date, and sets
 * up a generation from a choice and a seed. A daily block takes both inputs from the same date,
 * with no clock or stored state involved.
 */
#include "puzzle/block_choice.h"

#include <array>
#include <charconv>

namespace puzzle {

std::optional<BlockChoice> ParseBlockChoice(std::string_view text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) {
        return std::nullopt;
    }
    BlockChoice choice;
    const std::string_view size = text.substr(0, colon);
    // from_chars stops quietly at the first character it can't use, so end is compared with the
    // end of size below: "6x:4" stops at the x and is refused. A number too large for int is
    // refused through error.
    const auto [end, error] = std::from_chars(size.data(), size.data() + size.size(), choice.size);
    const std::optional<Grade> grade = ParseGrade(text.substr(colon + 1));
    if (size.empty() || error != std::errc{} || end != size.data() + size.size() || !grade) {
        return std::nullopt;
    }
    choice.grade = *grade;
    return choice;
}

std::string ChoiceText(BlockChoice choice) {
    return std::to_string(choice.size) + ":" + std::string(GradeName(choice.grade));
}

BlockChoice DailyChoice(CalendarDate date) {
    static constexpr std::array<BlockChoice, 7> kWeek = {{
        {4, Grade::Bounds},    // Monday
        {4, Grade::Orderings}, // Tuesday
        {5, Grade::Singles},   // Wednesday
        {5, Grade::Orderings}, // Thursday
        {5, Grade::Crossing},  // Friday
        {6, Grade::Orderings}, // Saturday
        {6, Grade::Crossing},  // Sunday
    }};
    // Weekday counts from Monday as 0, so it indexes the table directly: 2 January 2027 is a
    // Saturday, entry 5, size 6.
    return kWeek[static_cast<std::size_t>(Weekday(date))];
}

std::uint64_t DailySeed(CalendarDate date) {
    // Month and day each stay below 100, so they fill separate decimal places and no two dates
    // share a seed.
    return static_cast<std::uint64_t>(date.year) * 10000u + static_cast<std::uint64_t>(date.month) * 100u +
           static_cast<std::uint64_t>(date.day);
}

StageGeneration BlockGeneration(BlockChoice choice, std::uint64_t seed) {
    return StageGeneration(choice.size, choice.grade, Rng(seed), GenerationLimits{.allowGivens = false});
}

} // namespace puzzle

/*
 * Turns a request for a generated block into a stage record the play scene can build. A request
 * fixes mode, choice and seed; the generator makes a puzzle from choice and seed, and DressBlock
 * wraps that puzzle in a theme, a sky colour and a name. MakeBlockNow runs the whole chain in one
 * call, while a caller that spreads the generation over frames calls DressBlock itself with the
 * finished puzzle.
 */
#include "game/data/played_block.h"

#include "puzzle/generator.h"
#include "puzzle/stage_themes.h"

#include <ctime>

namespace skyline {

std::string_view ModeName(PlayMode mode) {
    switch (mode) {
    case PlayMode::Daily:
        return "daily";
    case PlayMode::Endless:
        return "endless";
    case PlayMode::Table:
        break;
    }
    return "table";
}

BlockRequest DailyRequest(puzzle::CalendarDate date) {
    return {.mode = PlayMode::Daily,
            .choice = puzzle::DailyChoice(date),
            .date = date,
            .seed = puzzle::DailySeed(date)};
}

BlockRequest EndlessRequest(puzzle::BlockChoice choice, std::uint64_t seed) {
    return {.mode = PlayMode::Endless, .choice = choice, .date = {}, .seed = seed};
}

bool CanMakeBlock(puzzle::BlockChoice choice) {
    return choice.size >= kSmallestEndless && choice.size <= kLargestEndless &&
           !puzzle::NeedsGivens(choice.size, choice.grade);
}

RunKeys EndlessRunKeys(puzzle::BlockChoice choice) {
    const std::string choiceText = puzzle::ChoiceText(choice);
    // The seed is left out of the keys, so all endless blocks of one size and grade compete for
    // the same best run.
    return {"EndlessSeconds" + choiceText, "EndlessMoves" + choiceText, "endless " + choiceText};
}

PlayedBlock DressBlock(const BlockRequest& request, const puzzle::Puzzle& block) {
    // The remainder keeps the index inside the theme list and depends on the seed alone, so a
    // repeated request looks the same: with 5 themes, seed 12 would take index 2.
    const puzzle::Theme& theme = puzzle::kThemes[request.seed % puzzle::kThemes.size()];
    const std::string size = std::to_string(request.choice.size);
    const std::string name =
        request.mode == PlayMode::Daily
            ? "Daily " + puzzle::FormatDate(request.date)
            : "Endless " + size + " x " + size + " " + std::string(puzzle::GradeName(request.choice.grade));
    const puzzle::StageLabels labels{.id = 0,
                                     .theme = std::string(theme.token),
                                     .name = name,
                                     .skyColor = std::string(theme.skyColor)};
    return {request, puzzle::StageOf(block, labels)};
}

std::string ShortTitle(const BlockRequest& request) {
    const std::string size = std::to_string(request.choice.size);
    return request.mode == PlayMode::Daily ? "Daily" : size + " x " + size;
}

puzzle::CalendarDate LocalToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0, so 127 and 0 become 2027 and 1.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::optional<PlayedBlock> MakeBlockNow(const BlockRequest& request) {
    puzzle::StageGeneration generation = puzzle::BlockGeneration(request.choice, request.seed);
    generation.Advance();
    if (!generation.Result().stage) {
        return std::nullopt;
    }
    return DressBlock(request, generation.Result().stage->puzzle);
}

} // namespace skyline

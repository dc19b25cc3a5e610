// A block the table does not hold: the day's block or an endless one, made by the game's own
// generator from a seed, and dressed as a stage record so the play scene builds it as it builds a
// stage of the table. Playing one never moves the table's progress.
#pragma once

#include "game/data/best_times.h"
#include "puzzle/block_choice.h"
#include "puzzle/calendar_date.h"
#include "puzzle/cfg/stage.h"
#include "puzzle/puzzle.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace skyline {

enum class PlayMode { Table, Daily, Endless };

// "table", "daily", "endless", as the automation driver spells them.
[[nodiscard]] std::string_view ModeName(PlayMode mode);

// What to make: the day's block of a date, or an endless block of a size and grade from a seed.
struct BlockRequest {
    PlayMode mode = PlayMode::Endless;
    puzzle::BlockChoice choice;
    puzzle::CalendarDate date; // the day of a daily block
    std::uint64_t seed = 0;
};

[[nodiscard]] BlockRequest DailyRequest(puzzle::CalendarDate date);
[[nodiscard]] BlockRequest EndlessRequest(puzzle::BlockChoice choice, std::uint64_t seed);

// Endless blocks are 4 x 4 to 6 x 6 (the pools end at 6), and only of the grades that stand on
// signs alone: a board of the game has no place for given heights.
inline constexpr int kSmallestEndless = 4;
inline constexpr int kLargestEndless = 6;
[[nodiscard]] bool CanMakeBlock(puzzle::BlockChoice choice);

// The best run of endless blocks of one size and grade: "EndlessSeconds6:crossing", "EndlessMoves6:crossing".
[[nodiscard]] RunKeys EndlessRunKeys(puzzle::BlockChoice choice);

struct PlayedBlock {
    BlockRequest request;
    cfg::Stage stage;
};

// The stage record of a made block: a theme picked by the seed, with its sky, and a name that says
// which block it is ("Daily 2027-01-05", "Endless 6 x 6 crossing").
[[nodiscard]] PlayedBlock DressBlock(const BlockRequest& request, const puzzle::Puzzle& block);

// What the HUD's title plate says instead of "Level N": "Daily", or the size of an endless block
// ("6 x 6"); the plate holds no longer name.
[[nodiscard]] std::string ShortTitle(const BlockRequest& request);

// Today in the player's time zone: the day whose block the lobby's "Daily" button plays.
[[nodiscard]] puzzle::CalendarDate LocalToday();

// The whole making in one go, for a caller that may wait (the command line); none when the
// generator finds no block of that choice.
[[nodiscard]] std::optional<PlayedBlock> MakeBlockNow(const BlockRequest& request);

} // namespace skyline

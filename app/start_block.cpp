/*
 * Generates the requested block up front, then holds it in an AfterInput hook until a
 * GameDataManager exists to take it. The hook stays registered; the emptied holder makes its later
 * calls return at once.
 */
#include "app/start_block.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "game/data/game_data_manager.h"

#include <memory>

namespace skyline {
namespace {

BlockRequest RequestOf(const AppOptions& options) {
    if (options.daily) {
        return DailyRequest(*options.daily);
    }
    const std::uint64_t seed =
        options.seed ? *options.seed : static_cast<std::uint64_t>(engine::Random::Range(0, 1 << 30));
    // Needs `endless` to be set, which ApplyStartBlock has checked.
    return EndlessRequest(*options.endless, seed);
}

} // namespace

void ApplyStartBlock(engine::Runtime& runtime, const AppOptions& options) {
    if (!options.daily && !options.endless) {
        return;
    }
    const BlockRequest request = RequestOf(options);
    std::optional<PlayedBlock> made = MakeBlockNow(request);
    if (!made) {
        engine::LogError("APP: the generator made no block of " + puzzle::ChoiceText(request.choice) +
                         "; the table's stage is played");
        return;
    }
    // Shared, so the hook (which the runtime may copy) hands over the one block once.
    auto block = std::make_shared<std::optional<PlayedBlock>>(std::move(made));
    runtime.AddHook(engine::FramePhase::AfterInput, [block] {
        if (!*block) {
            return;
        }
        if (GameDataManager* data = engine::FindObjectOfType<GameDataManager>(true)) {
            data->PlayBlock(std::move(**block));
            // Moving the block out leaves the optional engaged, so without this reset the next
            // frame would hand over a moved-from block.
            block->reset();
        }
    });
}

} // namespace skyline

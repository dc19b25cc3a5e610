/*
 * Carries one block generation across frames: Make sets it up, Update advances it by a slice until
 * it finishes, then hands the dressed block to the data manager and switches scene.
 */
#include "game/flow/block_maker.h"

#include "engine/core/log.h"
#include "game/data/game_data_manager.h"
#include "game/flow/game_mgr.h"

namespace skyline {

void BlockMaker::Make(const BlockRequest& request) {
    // A refusal returns before anything is replaced, so a block already under way goes on.
    if (request.mode == PlayMode::Endless && !CanMakeBlock(request.choice)) {
        engine::LogError("FLOW: no endless block of " + puzzle::ChoiceText(request.choice) +
                         " can be played; nothing is made");
        return;
    }
    _request = request;
    _generation.emplace(puzzle::BlockGeneration(request.choice, request.seed));
}

void BlockMaker::Update() {
    if (!_generation || !_generation->Advance(puzzle::StageGeneration::Clock::now() + Slice)) {
        return;
    }
    const std::optional<puzzle::GeneratedStage>& made = _generation->Result().stage;
    if (!made) {
        engine::LogError("FLOW: the generator found no block of " + puzzle::ChoiceText(_request.choice) +
                         "; the scene stays");
        _generation.reset();
        return;
    }
    GameDataManager::Instance()->PlayBlock(DressBlock(_request, made->puzzle));
    // `made` refers into the generation, so the reset must come after DressBlock has read the
    // puzzle.
    _generation.reset();
    GameMgr::GoToGame();
}

} // namespace skyline

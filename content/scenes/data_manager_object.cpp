/*
 * Builds the object that carries the stage data manager and, beside it, the block maker; the
 * manager gets its layout settings as soon as it is added.
 */
#include "content/scenes/data_manager_object.h"

#include "content/templates/board_pieces.h"
#include "game/data/game_data_manager.h"
#include "game/flow/block_maker.h"

namespace skyline::content {

void BuildDataManagerObject(engine::Scene& scene) {
    engine::GameObject* object = scene.CreateGameObject("GameDataManager");
    auto* manager = object->AddComponent<GameDataManager>();
    manager->SetLayoutSettings(LayoutSettings());
    object->AddComponent<BlockMaker>();
}

} // namespace skyline::content

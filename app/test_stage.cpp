#include "app/test_stage.h"

#include "engine/core/runtime.h"
#include "game/data/game_data_manager.h"

namespace skyline {

void ApplyTestStage(engine::Runtime& runtime, int stage) {
    // The manager survives scene changes, so once found it is a handle test a frame; a scene that
    // brings a new one (after the old was destroyed) is caught by the search again.
    runtime.AddHook(engine::FramePhase::AfterInput,
                    [stage, found = engine::Ref<GameDataManager>()]() mutable {
                        if (found) {
                            return;
                        }
                        found = engine::FindObjectOfType<GameDataManager>(true);
                        if (GameDataManager* data = found.Get()) {
                            data->_testStage = stage;
                        }
                    });
}

} // namespace skyline

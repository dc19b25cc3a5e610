#include "app/test_stage.h"

#include "engine/backend/headless/headless_world.h"
#include "engine/core/log.h"
#include "game/data/game_data_manager.h"

#include <gtest/gtest.h>

// Records the test stage its data manager has when it starts, which is when the play scene reads it.
class StageAtStart : public engine::Component {
public:
    int seen = -2;

protected:
    void Start() override { seen = GetComponent<skyline::GameDataManager>()->_testStage; }
};

TEST(TestStage, EveryDataManagerHasTheStageBeforeItsSceneStarts) {
    engine::ScopedQuietLog quiet; // the managers find no stage table here
    engine::HeadlessWorld world;
    skyline::ApplyTestStage(world.GetRuntime(), 4);
    auto& scenes = world.GetRuntime().Scenes();
    StageAtStart* first = nullptr;
    scenes.RegisterScene("Empty", [](engine::Scene&) {});
    scenes.RegisterScene("Boot", [&first](engine::Scene& s) {
        engine::GameObject* object = s.CreateGameObject("Data");
        object->AddComponent<skyline::GameDataManager>();
        first = object->AddComponent<StageAtStart>();
    });
    scenes.LoadSceneNow("Empty");
    world.StepFrames(3); // no manager yet: nothing to set
    scenes.LoadSceneNow("Boot");
    world.Step();
    EXPECT_EQ(first->seen, 4);
}

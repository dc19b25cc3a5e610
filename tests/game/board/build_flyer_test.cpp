// The city's decorations: flyers launched at random when the city is complete, and objects that
// belong to the board being played or to the finished city.
#include "game/board/build_flyer.h"

#include "game/board/build_object.h"

#include "engine/backend/headless/headless_world.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "game/flow/game_mgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace skyline;

namespace {

struct FlyerCase {
    int amount;
    int launched;
    int warnings;
};

int ActiveCount(const std::vector<engine::GameObject*>& objects) {
    int active = 0;
    for (const engine::GameObject* object : objects) {
        active += object->ActiveSelf() ? 1 : 0;
    }
    return active;
}

} // namespace

TEST(BuildFlyer, LaunchesAmountDifferentFlyersOnceWhenTheCityIsComplete) {
    // With four flyers, an amount of 6 launches the four there are and logs one warning.
    const FlyerCase cases[] = {{0, 0, 0}, {2, 2, 0}, {4, 4, 0}, {6, 4, 1}};
    for (const FlyerCase& c : cases) {
        SCOPED_TRACE("amount " + std::to_string(c.amount));
        // A new world for each case keeps the manager and listeners of the last one from answering
        // this one's event.
        engine::HeadlessWorld world;
        // Seeded so that a failing run can be repeated; the checks below count flyers and name
        // none, so they hold for any pick.
        engine::Random::InitState(3);
        engine::CreateGameObject("GameMgr")->AddComponent<GameMgr>();
        auto* flyer = engine::CreateGameObject("Flyers")->AddComponent<BuildFlyer>();
        std::vector<engine::GameObject*> flyers;
        for (int i = 0; i < 4; ++i) {
            flyers.push_back(engine::CreateGameObject("Flyer" + std::to_string(i)));
            flyer->_flyers.emplace_back(flyers.back());
        }
        flyer->_amount = c.amount;
        // The first step starts the components; the flyer has to be running before the manager's
        // event is raised below.
        world.Step();
        EXPECT_EQ(ActiveCount(flyers), 0);

        engine::ScopedQuietLog quiet;
        engine::LogCapture log;
        GameMgr::Instance()->OnCreateCityComplete.Invoke();
        EXPECT_EQ(ActiveCount(flyers), c.launched);
        EXPECT_EQ(flyer->LaunchedCount(), c.launched);
        // The amount is used up by the launch, so a second event finds nothing left to launch.
        EXPECT_EQ(flyer->_amount, 0);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), c.warnings);

        GameMgr::Instance()->OnCreateCityComplete.Invoke();
        EXPECT_EQ(flyer->LaunchedCount(), c.launched) << "a second city launches nothing more";
    }
}

TEST(BuildObject, ShowsTheBoardsObjectsUntilTheCityAndTheCitysAfterwards) {
    engine::HeadlessWorld world;
    engine::CreateGameObject("GameMgr")->AddComponent<GameMgr>();
    auto* board = engine::CreateGameObject("BoardOnly")->AddComponent<BuildObject>();
    auto* city = engine::CreateGameObject("CityOnly")->AddComponent<BuildObject>();
    // Set before the first step, because the component decides at its start whether to show the
    // object.
    city->isdefault = false;
    world.Step();
    EXPECT_TRUE(board->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(city->GetGameObject()->ActiveSelf());

    // The city's object is inactive at this point and still has to hear the event, or it could
    // never show itself.
    GameMgr::Instance()->OnCreateCityComplete.Invoke();
    // One made with the city, as a copy inside a city building is, starts after the event.
    auto* late = engine::CreateGameObject("Late")->AddComponent<BuildObject>();
    late->isdefault = false;
    world.Step();
    EXPECT_FALSE(board->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(city->GetGameObject()->ActiveSelf());
    // Showing happens only in answer to the event, so an object that starts after it stays hidden.
    EXPECT_FALSE(late->GetGameObject()->ActiveSelf());
}

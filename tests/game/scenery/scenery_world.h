// A play scene with its GameMgr, a template store and helpers that lay out a route of waypoints
// or a tree root of markers: what the traffic and tree tests build on.
#pragma once

#include "engine/backend/headless/headless_world.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "game/flow/game_mgr.h"
#include "game/scenery/path.h"

#include <glm/gtc/constants.hpp>

#include <cmath>
#include <string>

namespace scenery_testing {

struct SceneryWorld {
    engine::HeadlessWorld world;
    engine::Scene store{"templates", false};

    SceneryWorld() {
        world.GetRuntime().Scenes().RegisterScene(skyline::GameMgr::GameScene, [](engine::Scene& s) {
            s.CreateGameObject("GameMgr")->AddComponent<skyline::GameMgr>();
        });
        world.GetRuntime().Scenes().LoadSceneNow(skyline::GameMgr::GameScene);
        engine::Random::InitState(7);
    }

    static void CompleteCity() { skyline::GameMgr::Instance()->OnCreateCityComplete.Invoke(); }

    // Waypoints "WayPoint_1".."WayPoint_n" evenly on a circle of the given radius, collected into a
    // new Path the way the scene builder does it.
    static skyline::Path* MakeRoute(int waypoints, float radius = 50.0f) {
        engine::GameObject* route = engine::CreateGameObject("Path");
        for (int i = 0; i < waypoints; ++i) {
            const float angle = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(waypoints);
            engine::GameObject* point =
                engine::CreateGameObject("WayPoint_" + std::to_string(i + 1), route->GetTransform());
            point->SetTag(skyline::Path::WayPointTag);
            point->GetTransform()->SetPosition({radius * std::cos(angle), 0.0f, radius * std::sin(angle)});
        }
        auto* path = route->AddComponent<skyline::Path>();
        path->CollectWayPoints(engine::Runtime::Current().Scenes().ActiveScene());
        return path;
    }
};

} // namespace scenery_testing

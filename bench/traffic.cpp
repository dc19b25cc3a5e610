// One frame of traffic with 1,000 cars on a 30-waypoint route: the per-car step is one waypoint
// read, one square root and a few vector operations, and should stay well under 50 ns.
#include "engine/backend/headless/headless_world.h"
#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "game/flow/game_mgr.h"
#include "game/scenery/car_manager.h"
#include "game/scenery/path.h"
#include "game/scenery/path_following.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

namespace {

constexpr int Waypoints = 30;

skyline::Path* MakeRoute() {
    engine::GameObject* route = engine::CreateGameObject("Path");
    auto* path = route->AddComponent<skyline::Path>();
    for (int i = 0; i < Waypoints; ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / Waypoints;
        engine::GameObject* point =
            engine::CreateGameObject("WayPoint_" + std::to_string(i + 1), route->GetTransform());
        point->GetTransform()->SetPosition({50.0f * std::cos(angle), 0.0f, 50.0f * std::sin(angle)});
        path->wayPoints.emplace_back(point->GetTransform());
    }
    return path;
}

// Cars made as the game makes them: copies of a template under the car manager, started on the route.
void BM_TrafficFrame(benchmark::State& state) {
    const int cars = static_cast<int>(state.range(0));
    engine::HeadlessWorld world;
    engine::Random::InitState(1);
    world.GetRuntime().Scenes().RegisterScene(
        "Game", [](engine::Scene& s) { s.CreateGameObject("GameMgr")->AddComponent<skyline::GameMgr>(); });
    world.GetRuntime().Scenes().LoadSceneNow("Game");
    engine::Scene store("templates", false);
    engine::GameObject* car = store.CreateGameObject("Car");
    car->AddComponent<skyline::PathFollowing>();
    skyline::Path* path = MakeRoute();
    auto* manager = engine::CreateGameObject("CarManager")->GetTransform();
    for (int i = 0; i < cars; ++i) {
        engine::Instantiate(*car, manager)->GetComponent<skyline::PathFollowing>()->Init(*path);
    }
    world.StepFrames(60); // every car under way
    for (auto _ : state) {
        world.Step();
    }
    state.counters["ns_per_car"] =
        benchmark::Counter(static_cast<double>(cars),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Components that do nothing in their Update, under one parent: the runtime's own share of the
// figure above.
class Parked : public engine::Component {
protected:
    void Update() override {}
};

void BM_IdleFrame(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    engine::HeadlessWorld world;
    auto* parent = engine::CreateGameObject("Parent")->GetTransform();
    for (int i = 0; i < objects; ++i) {
        engine::CreateGameObject("Parked", parent)->AddComponent<Parked>();
    }
    world.Step();
    for (auto _ : state) {
        world.Step();
    }
}

} // namespace

BENCHMARK(BM_TrafficFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IdleFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

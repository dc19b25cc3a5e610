// One frame of traffic with 1,000 cars on a 30-waypoint route: the per-car step is one waypoint
// read, one square root and a few vector operations, and the gap to the one car ahead; it should
// stay well under 50 ns.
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
#include <vector>

namespace {

constexpr int Waypoints = 30;

// A point of the ring of radius 50, `turn` of the way round.
glm::vec3 OnRing(float turn) {
    const float angle = 6.2831853f * turn;
    return {50.0f * std::cos(angle), 0.0f, 50.0f * std::sin(angle)};
}

skyline::Path* MakeRoute() {
    engine::GameObject* route = engine::CreateGameObject("Path");
    auto* path = route->AddComponent<skyline::Path>();
    for (int i = 0; i < Waypoints; ++i) {
        engine::GameObject* point =
            engine::CreateGameObject("WayPoint_" + std::to_string(i + 1), route->GetTransform());
        point->GetTransform()->SetPosition(OnRing(static_cast<float>(i) / Waypoints));
        path->wayPoints.emplace_back(point->GetTransform());
    }
    return path;
}

// Cars made as the game makes them: copies of a template under the car manager, started on the
// route in order along it, each keeping behind the next. Short cars, so a thousand of them still
// drive on a ring of 314 units rather than stand in one jam.
void BM_TrafficFrame(benchmark::State& state) {
    const int cars = static_cast<int>(state.range(0));
    engine::HeadlessWorld world;
    engine::Random::InitState(1);
    world.GetRuntime().Scenes().RegisterScene(
        "Game", [](engine::Scene& s) { s.CreateGameObject("GameMgr")->AddComponent<skyline::GameMgr>(); });
    world.GetRuntime().Scenes().LoadSceneNow("Game");
    engine::Scene store("templates", false);
    engine::GameObject* car = store.CreateGameObject("Car");
    car->AddComponent<skyline::PathFollowing>()->length = 0.1f;
    skyline::Path* path = MakeRoute();
    auto* manager = engine::CreateGameObject("CarManager")->GetTransform();
    std::vector<skyline::PathFollowing*> drivers;
    for (int i = 0; i < cars; ++i) {
        // Evenly along the ring, each heading for the waypoint after its place.
        skyline::PathFollowing* driver =
            engine::Instantiate(*car, manager)->GetComponent<skyline::PathFollowing>();
        driver->Init(*path, (i * Waypoints / cars + 1) % Waypoints);
        driver->GetTransform()->SetPosition(OnRing(static_cast<float>(i) / static_cast<float>(cars)));
        drivers.push_back(driver);
    }
    for (std::size_t i = 0; i < drivers.size(); ++i) {
        drivers[i]->carAhead = drivers[(i + 1) % drivers.size()];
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

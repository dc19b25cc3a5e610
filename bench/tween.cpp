// The tween update with 1,000 tweens running: a busy lobby or a city full of cars.
#include "engine/tween/tween.h"
#include "engine/backend/headless/headless_world.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// A quarter each of rotations, moves, paths and float tweens, all far from done.
void BM_AdvanceTweens(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::HeadlessWorld world;
    std::vector<float> values(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        auto& t = *engine::CreateGameObject(std::to_string(i))->GetTransform();
        constexpr float Forever = 1e6f;
        switch (i % 4) {
        case 0:
            engine::TweenLocalRotation(t, {0, static_cast<float>(i % 360), 0}, Forever);
            break;
        case 1:
            engine::TweenLocalPosition(t, {1, 2, 3}, Forever);
            break;
        case 2: {
            std::vector<glm::vec3> points;
            for (int p = 0; p < 30; ++p) {
                points.emplace_back(static_cast<float>(p), 0.0f, static_cast<float>(p % 3));
            }
            engine::TweenPath(t, std::move(points), Forever).OnWaypointChange([](int) {});
            break;
        }
        default: {
            float* value = &values[static_cast<std::size_t>(i)];
            engine::TweenFloat([value] { return *value; }, [value](float v) { *value = v; }, 1.0f, Forever)
                .OnUpdate([] {});
        }
        }
    }
    world.Step(); // every tween starts
    for (auto _ : state) {
        world.Step();
    }
    state.counters["tweens"] = static_cast<double>(engine::ActiveTweenCount());
}

// The same frame with no tweens, to read the tween share of the figure above.
void BM_EmptyFrame(benchmark::State& state) {
    engine::HeadlessWorld world;
    for (int i = 0; i < 1000; ++i) {
        engine::CreateGameObject(std::to_string(i));
    }
    world.Step();
    for (auto _ : state) {
        world.Step();
    }
}

} // namespace

BENCHMARK(BM_AdvanceTweens)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

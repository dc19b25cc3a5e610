// Ray casts against 100 boxes laid out like a 10 x 10 board (pivot, board root, slots, pieces), the
// way a tap tests the pieces: a tap through the middle of the board, and one into the sky past it.
// A last case turns and scales every slot and piece, which the board never does: the slowest path.
#include "engine/physics/physics.h"
#include "engine/backend/headless/headless_world.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"

#include <benchmark/benchmark.h>

namespace {

void BuildBoard(int side, bool turnEveryLevel = false) {
    auto* pivot = engine::CreateGameObject("pivot")->GetTransform();
    pivot->SetEulerAngles({0, 30, 0});
    auto* root = engine::CreateGameObject("board", pivot)->GetTransform();
    root->SetLocalScale({1.2f, 1.2f, 1.2f});
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            auto* slot = engine::CreateGameObject("slot", root)->GetTransform();
            slot->SetLocalPosition({row - side * 0.5f, 0, column - side * 0.5f});
            auto* piece = engine::CreateGameObject("piece", slot);
            if (turnEveryLevel) {
                slot->SetLocalEulerAngles({0, 10.0f * column, 0});
                slot->SetLocalScale({1.0f, 1.1f, 1.0f});
                piece->GetTransform()->SetLocalEulerAngles({0, -10.0f * column, 0});
                piece->GetTransform()->SetLocalScale({0.9f, 1.0f, 0.9f});
            }
            piece->AddComponent<engine::BoxCollider>(glm::vec3(0, 0.5f, 0), glm::vec3(0.9f, 1.0f, 0.9f));
        }
    }
}

void Cast(benchmark::State& state, engine::Ray ray, bool expectHit, bool turnEveryLevel = false) {
    engine::HeadlessWorld world;
    BuildBoard(10, turnEveryLevel);
    if (engine::Physics::Raycast(ray).has_value() != expectHit) {
        state.SkipWithError("the ray does not do what the benchmark means to measure");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::Physics::Raycast(ray));
    }
}

void BM_RaycastHundredBoxesHit(benchmark::State& state) {
    Cast(state, engine::Ray({0.3f, 12.0f, -9.0f}, {0.0f, -1.0f, 0.8f}), true);
}

void BM_RaycastHundredBoxesMiss(benchmark::State& state) {
    Cast(state, engine::Ray({0.3f, 12.0f, -9.0f}, {0.0f, 0.2f, 1.0f}), false);
}

void BM_RaycastHundredTurnedBoxesHit(benchmark::State& state) {
    Cast(state, engine::Ray({0.3f, 12.0f, -9.0f}, {0.0f, -1.0f, 0.8f}), true, true);
}

} // namespace

BENCHMARK(BM_RaycastHundredBoxesHit);
BENCHMARK(BM_RaycastHundredBoxesMiss);
BENCHMARK(BM_RaycastHundredTurnedBoxesHit);

// The CPU side of a window frame: translating a lobby-sized scene (5,000 mesh renderers in 20 mesh
// and material pairs, under 71 parents) into the renderer's draw list. No GL is needed.
#include "engine/backend/headless/headless_world.h"
#include "engine/backend/window/scene_draw.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace engine;

namespace {

// Times BuildSceneDrawList alone: the scene is built and stepped once before the loop, so neither
// cost is measured. Box n takes mesh and material n % 20, which spreads the 5,000 boxes evenly,
// 250 to a pair, and puts neighbours along a row in different pairs. The batch count is reported
// after the loop and shows how the boxes were grouped.
void BM_BuildSceneDrawListOf5000Renderers(benchmark::State& state) {
    HeadlessWorld world(540, 1170);
    CreateGameObject("Camera")->AddComponent<Camera>();
    CreateGameObject("Sun")->AddComponent<Light>();
    std::vector<std::shared_ptr<Mesh>> meshes;
    std::vector<std::shared_ptr<Material>> materials;
    for (int pair = 0; pair < 20; ++pair) {
        meshes.push_back(meshes::Box({0.8f, 1.0f + 0.1f * float(pair), 0.8f}));
        materials.push_back(Material::Create("M"));
    }
    for (int row = 0; row < 71; ++row) {
        Transform* parent = CreateGameObject("Row")->GetTransform();
        // 71 rows of 71 would make 5,041 boxes, so the second test cuts the last row short: row 70
        // starts at n = 4970 and gets 30.
        for (int i = 0; i < 71 && row * 71 + i < 5000; ++i) {
            int n = row * 71 + i;
            GameObject* box = CreateGameObject("Box", parent);
            box->GetTransform()->SetLocalPosition({float(i), 0.0f, float(row)});
            box->AddComponent<MeshRenderer>(meshes[static_cast<size_t>(n % 20)],
                                            materials[static_cast<size_t>(n % 20)]);
        }
    }
    world.Step();
    // Declared outside the loop, so every iteration hands over the same list object.
    window::FrameDrawList frame;
    for (auto _ : state) {
        window::BuildSceneDrawList(frame);
        benchmark::DoNotOptimize(frame.batches.data());
    }
    state.counters["batches"] = static_cast<double>(frame.batches.size());
}
BENCHMARK(BM_BuildSceneDrawListOf5000Renderers)->Unit(benchmark::kMillisecond);

} // namespace

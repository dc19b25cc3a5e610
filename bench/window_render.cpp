// Frame cost of the window renderer on whatever GL the machine has (Mesa's llvmpipe in CI):
// a lobby-sized scene of 5,000 boxes in 20 mesh and material pairs, all of them in view, against a
// frame that only clears and presents, both at the phone-sized 540 x 1170 and in the same run.
// Run with SDL_VIDEODRIVER=offscreen where there is no display.
#include "engine/backend/window/gl_window.h"
#include "engine/backend/window/renderer.h"
#include "engine/backend/window/scene_draw.h"
#include "engine/render/mesh_shapes.h"

#include <benchmark/benchmark.h>
#include <glm/gtc/matrix_transform.hpp>

#include <chrono>
#include <cmath>
#include <memory>

using namespace engine::window;

namespace {

constexpr int kPairs = 20;
constexpr int kBoxes = 5000;

// Each pair gets its own proportions, so the meshes really differ.
MeshData Box(glm::vec3 size) { return MeshDataOf(*engine::meshes::Box(size)); }

struct Bench {
    std::unique_ptr<GlWindow> window;
    Renderer renderer;
    FrameDrawList clearOnly;
    FrameDrawList boxes;

    Bench() {
        WindowOptions options; // 540 x 1170
        window = GlWindow::Open(options);
        if (!window || !renderer.Create(window->DrawableSize())) {
            window.reset();
            return;
        }
        CameraPass camera;
        // Far enough back that the narrow portrait view takes in the whole block: no box is culled.
        camera.view = glm::lookAt(glm::vec3(0, 140, 100), glm::vec3(0, 0, 0), glm::vec3(0, 1, 0));
        camera.projection = glm::perspective(glm::radians(50.0f), 540.0f / 1170.0f, 1.0f, 500.0f);
        clearOnly.cameras.push_back(camera);
        boxes.cameras.push_back(camera);
        boxes.lighting.hasSun = true;
        boxes.lighting.sun.direction = {-0.4f, -1.0f, -0.3f};
        // A 71 x 71 block of buildings, neighbours in different pairs, as a lobby of miniatures.
        for (int pair = 0; pair < kPairs; ++pair) {
            glm::vec3 size(0.8f + 0.01f * float(pair), 1.0f, 0.8f);
            boxes.batches.push_back(
                MeshBatch{{pair + 1, 1},
                          [size] { return Box(size); },
                          Surface{.colour = {0.3f + 0.03f * float(pair), 0.5f, 0.7f, 1.0f}},
                          {}});
        }
        for (int i = 0; i < kBoxes; ++i) {
            int x = i % 71;
            int z = i / 71;
            float height = 1.0f + float((x * 7 + z * 13) % 5);
            glm::mat4 model = glm::translate(glm::mat4(1.0f), {float(x - 35), height * 0.5f, float(z - 35)});
            boxes.batches[static_cast<size_t>(i % kPairs)].models.push_back(
                glm::scale(model, {1.0f, height, 1.0f}));
        }
    }

    void Frame(const FrameDrawList& frame) {
        renderer.BeginFrame(window->DrawableSize());
        renderer.Draw(frame);
        renderer.EndFrame();
        renderer.Present(window->DrawableSize());
        window->Swap();
        glFinish(); // the frame's work done, not just queued
    }
};

Bench& Shared() {
    static Bench bench;
    return bench;
}

bool Ready(benchmark::State& state) {
    if (!Shared().window) {
        state.SkipWithError("no GL window (set SDL_VIDEODRIVER=offscreen without a display)");
        return false;
    }
    return true;
}

void BM_ClearOnlyFrame(benchmark::State& state) {
    if (!Ready(state)) {
        return;
    }
    for (auto _ : state) {
        Shared().Frame(Shared().clearOnly);
    }
}
BENCHMARK(BM_ClearOnlyFrame)->Unit(benchmark::kMillisecond);

void BM_FiveThousandBoxesInTwentyPairs(benchmark::State& state) {
    if (!Ready(state)) {
        return;
    }
    Bench& bench = Shared();
    for (auto _ : state) {
        bench.Frame(bench.boxes);
    }
    state.counters["draw_calls"] = bench.renderer.Stats().meshDrawCalls;
    state.counters["shadow_calls"] = bench.renderer.Stats().shadowDrawCalls;
}
BENCHMARK(BM_FiveThousandBoxesInTwentyPairs)->Unit(benchmark::kMillisecond);

// Both frames alternately, so the ratio compares them under the same machine load. With a still
// sun the shadow map is drawn once and reused; a turning sun redraws it every frame.
void MeasureRatio(benchmark::State& state, bool turningSun) {
    if (!Ready(state)) {
        return;
    }
    Bench& bench = Shared();
    using Clock = std::chrono::steady_clock;
    double clearSeconds = 0.0;
    double boxSeconds = 0.0;
    float angle = 0.0f;
    for (auto _ : state) {
        if (turningSun) {
            angle += 0.01f;
            bench.boxes.lighting.sun.direction = {-0.4f * std::cos(angle), -1.0f, -0.4f * std::sin(angle)};
        }
        auto start = Clock::now();
        bench.Frame(bench.clearOnly);
        auto middle = Clock::now();
        bench.Frame(bench.boxes);
        auto end = Clock::now();
        clearSeconds += std::chrono::duration<double>(middle - start).count();
        boxSeconds += std::chrono::duration<double>(end - middle).count();
    }
    auto frames = static_cast<double>(state.iterations());
    state.counters["clear_ms"] = clearSeconds / frames * 1e3;
    state.counters["boxes_ms"] = boxSeconds / frames * 1e3;
    state.counters["ratio"] = boxSeconds / clearSeconds;
    state.counters["instances"] = bench.renderer.Stats().instances;
    state.counters["draw_calls"] = bench.renderer.Stats().meshDrawCalls;
    state.counters["shadow_calls"] = bench.renderer.Stats().shadowDrawCalls;
}

void BM_BoxesToClearRatio(benchmark::State& state) { MeasureRatio(state, false); }
BENCHMARK(BM_BoxesToClearRatio)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_BoxesToClearRatioTurningSun(benchmark::State& state) { MeasureRatio(state, true); }
BENCHMARK(BM_BoxesToClearRatioTurningSun)->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace

// Costs of the runtime's frame loop, Instantiate and timed sequences.
#include "engine/backend/headless/headless_world.h"
#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

// Update does nothing but a compiler barrier, which keeps its body from being empty, so a frame's
// time is almost all the loop's own cost.
class Idle : public Component {
protected:
    void Update() override { benchmark::ClobberMemory(); }
};

class Linked : public Component {
public:
    Ref<Transform> target;
    float speed = 1.0f;
    void Fields(FieldVisitor& visit) override {
        visit("target", target);
        visit("speed", speed);
    }
};

// Never finishes: one wait is 1e9 seconds, over 31 years of game time, so the sequence is still
// waiting in the frames being measured.
Sequence WaitLong() {
    for (;;) {
        co_await WaitForSeconds(1e9);
    }
}

void BM_FrameOverIdleComponents(benchmark::State& state) {
    HeadlessWorld world;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        CreateGameObject("idle")->AddComponent<Idle>();
    }
    // One frame outside the timing, so that first-frame work is not counted.
    world.Step();
    for (auto _ : state) {
        world.Step();
    }
    // The rate is components per second, and kInvert turns it into seconds per component: a 1 ms
    // frame over 10000 components gives 1e-7 s, which is 100 ns.
    state.counters["ns_per_component"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameOverIdleComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_InstantiateTwentyObjectTemplate(benchmark::State& state) {
    HeadlessWorld world;
    Scene store("templates", false);
    GameObject* root = store.CreateGameObject("root");
    std::vector<GameObject*> nodes{root};
    // Builds a tree with three children to a node: nodes 1 to 3 hang under node 0, 4 to 6 under
    // node 1, and the last, 19, under node 6.
    for (int i = 1; i < 20; ++i) {
        nodes.push_back(
            store.CreateGameObject("node", nodes[static_cast<std::size_t>((i - 1) / 3)]->GetTransform()));
    }
    for (GameObject* node : nodes) {
        for (int c = 0; c < 3; ++c) {
            // The three components of each node point at nodes 0, 5 and 10, so the template holds
            // 60 references that stay within its own tree.
            node->AddComponent<Linked>()->target = nodes[static_cast<std::size_t>(c * 5)]->GetTransform();
        }
    }
    GameObject* parent = CreateGameObject("parent");
    for (auto _ : state) {
        GameObject* copy = Instantiate(*root, parent->GetTransform());
        benchmark::DoNotOptimize(copy);
        // The copy is destroyed with the clock stopped, so only Instantiate is timed and the
        // parent does not gather children from round to round.
        state.PauseTiming();
        DestroyImmediate(copy);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InstantiateTwentyObjectTemplate)->Unit(benchmark::kMicrosecond);

void BM_FrameWithWaitingSequences(benchmark::State& state) {
    HeadlessWorld world;
    const int count = static_cast<int>(state.range(0));
    // The component is only there to carry the coroutines.
    auto* host = CreateGameObject("host")->AddComponent<Idle>();
    for (int i = 0; i < count; ++i) {
        host->StartCoroutine(WaitLong());
    }
    world.Step();
    for (auto _ : state) {
        world.Step();
    }
    state.counters["ns_per_sequence"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithWaitingSequences)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace

#include "engine/backend/headless/headless_world.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "support/on_update.h"
#include "support/recorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>

using namespace engine;
using testing_support::AddRecorder;
using testing_support::Journal;

namespace {

using testing_support::OnUpdate;

// Queues a sequence on Start that logs where in the frame it resumes.
class Ticker : public Component {
public:
    Journal* journal = nullptr;

protected:
    void Start() override { StartCoroutine(Run()); }
    Sequence Run() {
        for (;;) {
            co_await WaitForNextFrame{};
            journal->push_back("tick.sequence");
        }
    }
};

} // namespace

TEST(Lifecycle, OneFrameRunsStartUpdateSequencesHooksLateUpdateInOrder) {
    Journal journal; // outlives the world, whose teardown still writes to it
    HeadlessWorld world;
    Runtime& rt = world.GetRuntime();
    auto* go = CreateGameObject("a");
    AddRecorder(go, journal, "a");
    go->AddComponent<Ticker>()->journal = &journal;
    rt.AddHook(FramePhase::AfterInput, [&] { journal.push_back("hook.input"); });
    rt.AddHook(FramePhase::Tweens, [&] { journal.push_back("hook.tweens"); });
    rt.AddHook(FramePhase::Render, [&] { journal.push_back("hook.render"); });
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable"}));

    world.Step();
    world.Step();
    journal.clear();
    world.Step();
    EXPECT_EQ(journal, (Journal{"hook.input", "a.Update", "tick.sequence", "hook.tweens", "a.LateUpdate",
                                "hook.render"}));
}

TEST(Lifecycle, ObjectCreatedDuringUpdateStartsNextStepTwoAndUpdatesNextFrame) {
    Journal journal; // outlives the world, whose teardown still writes to it
    HeadlessWorld world;
    auto* spawner = CreateGameObject("spawner");
    spawner->AddComponent<OnUpdate>()->action = [&] {
        AddRecorder(CreateGameObject("late"), journal, "late");
        journal.push_back("spawned");
    };
    world.Step();
    // No LateUpdate yet either: it has not started.
    EXPECT_EQ(journal, (Journal{"late.Awake", "late.OnEnable", "spawned"}));
    journal.clear();
    world.Step();
    EXPECT_EQ(journal, (Journal{"late.Start", "late.Update", "late.LateUpdate"}));
}

TEST(Lifecycle, DeactivationDisablesChildrenAndReactivationDoesNotAwakeTwice) {
    Journal journal; // outlives the world, whose teardown still writes to it
    HeadlessWorld world;
    auto* parent = CreateGameObject("parent");
    auto* child = CreateGameObject("child", parent->GetTransform());
    AddRecorder(child, journal, "child");
    world.Step();
    journal.clear();

    parent->SetActive(false);
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_TRUE(child->ActiveSelf());
    world.Step();
    parent->SetActive(true);
    world.Step();
    EXPECT_EQ(journal, (Journal{"child.OnDisable", "child.OnEnable", "child.Update", "child.LateUpdate"}));
}

TEST(Lifecycle, ComponentOnInactiveObjectAwakesOnFirstActivation) {
    Journal journal; // outlives the world, whose teardown still writes to it
    HeadlessWorld world;
    auto* go = CreateGameObject("sleeper");
    go->SetActive(false);
    AddRecorder(go, journal, "s");
    world.Step();
    EXPECT_TRUE(journal.empty());
    go->SetActive(true);
    EXPECT_EQ(journal, (Journal{"s.Awake", "s.OnEnable"}));
}

TEST(Lifecycle, DisabledComponentAwakesButWaitsForEnableToStart) {
    Journal journal; // outlives the world, whose teardown still writes to it
    HeadlessWorld world;
    auto* go = CreateGameObject("go");
    go->SetActive(false);
    auto* r = AddRecorder(go, journal, "r");
    r->SetEnabled(false);
    go->SetActive(true);
    world.Step();
    EXPECT_EQ(journal, (Journal{"r.Awake"}));
    r->SetEnabled(true);
    world.Step();
    EXPECT_EQ(journal, (Journal{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST(Lifecycle, ComponentDestroyedEarlierInThePassIsSkipped) {
    Journal journal; // outlives the world, whose teardown still writes to it
    HeadlessWorld world;
    auto* killer = CreateGameObject("killer");
    auto* victim = CreateGameObject("victim");
    auto* onUpdate = killer->AddComponent<OnUpdate>();
    AddRecorder(victim, journal, "v");
    world.Step();
    journal.clear();
    onUpdate->action = [&] { DestroyImmediate(victim); };
    world.Step();
    EXPECT_EQ(journal, (Journal{"v.OnDisable", "v.OnDestroy"}));
}

namespace {
// Switches its own object off as soon as it wakes.
class SwitchesOffOnAwake : public Component {
protected:
    void Awake() override { GetGameObject()->SetActive(false); }
};
} // namespace

TEST(Lifecycle, ChildrenStayAsleepWhenTheirParentSwitchesItselfOffWhileWaking) {
    Journal journal;
    HeadlessWorld world;
    auto* parent = CreateGameObject("parent");
    parent->SetActive(false);
    parent->AddComponent<SwitchesOffOnAwake>();
    auto* child = CreateGameObject("child", parent->GetTransform());
    AddRecorder(child, journal, "child");
    parent->SetActive(true);
    EXPECT_FALSE(parent->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_TRUE(journal.empty());
}

namespace {
// Runs a callback from its OnDisable, once.
class OnDisableDoes : public Component {
public:
    std::function<void()> action;

protected:
    void OnDisable() override {
        if (auto a = std::exchange(action, nullptr)) {
            a();
        }
    }
};
} // namespace

// Deactivating a parent walks its children; a hook on the way may destroy any of the objects still
// to be walked, or the one being walked, and the walk must not touch them afterwards.
TEST(Lifecycle, DeactivationSurvivesAHookThatDestroysPartOfTheHierarchy) {
    struct Case {
        const char* name;
        int victim; // 0 the parent, 1 the first child (whose hook runs), 2 its later sibling
    };
    const Case cases[] = {{"parent", 0}, {"itself", 1}, {"later sibling", 2}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Journal journal; // outlives the world, whose teardown still writes to it
        HeadlessWorld world;
        auto* parent = CreateGameObject("parent");
        auto* first = CreateGameObject("first", parent->GetTransform());
        auto* second = CreateGameObject("second", parent->GetTransform());
        GameObject* objects[] = {parent, first, second};
        Ref<GameObject> victim(objects[test.victim]);
        first->AddComponent<OnDisableDoes>()->action = [&] { DestroyImmediate(victim.Get()); };
        AddRecorder(first, journal, "first");
        AddRecorder(second, journal, "second");
        journal.clear();

        parent->SetActive(false);
        EXPECT_FALSE(victim);
        // Whatever went, each recorder was switched off and (if destroyed) torn down exactly once.
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "first.OnDisable"), 1);
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "second.OnDisable"), 1);
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "second.OnDestroy"), test.victim == 1 ? 0 : 1);
    }
}

#include "engine/backend/headless/headless_world.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "support/recorder.h"

#include <gtest/gtest.h>

using namespace engine;
using testing_support::AddRecorder;
using testing_support::Journal;

TEST(Destroy, IsDeferredToTheFlushAndHandlesReadAbsentAfterwards) {
    Journal journal; // outlives the world, whose teardown still writes to it
    HeadlessWorld world;
    auto* go = CreateGameObject("doomed");
    auto* recorder = AddRecorder(go, journal, "d");
    Ref<GameObject> goRef(go);
    Ref<testing_support::Recorder> componentRef(recorder);
    world.Step();
    journal.clear();

    Destroy(go);
    EXPECT_TRUE(goRef) << "still there until this frame's flush";
    world.Step();
    EXPECT_FALSE(goRef);
    EXPECT_FALSE(componentRef);
    EXPECT_EQ(goRef.Get(), nullptr);
    // It updated once more in the frame of its destruction, then went.
    EXPECT_EQ(journal, (Journal{"d.Update", "d.LateUpdate", "d.OnDisable", "d.OnDestroy"}));
}

TEST(Destroy, ChildrenGetTheirHooksBeforeTheirParent) {
    Journal journal; // outlives the world, whose teardown still writes to it
    HeadlessWorld world;
    auto* parent = CreateGameObject("parent");
    auto* child = CreateGameObject("child", parent->GetTransform());
    AddRecorder(parent, journal, "parent");
    AddRecorder(child, journal, "child");
    journal.clear();
    DestroyImmediate(parent);
    EXPECT_EQ(journal,
              (Journal{"child.OnDisable", "child.OnDestroy", "parent.OnDisable", "parent.OnDestroy"}));
}

TEST(Destroy, ASlotReusedByANewObjectDoesNotReviveAnOldHandle) {
    HeadlessWorld world;
    auto* first = CreateGameObject("first");
    Ref<GameObject> stale(first);
    DestroyImmediate(first);
    // Objects come and go; the old handle must never read one of them.
    for (int i = 0; i < 10; ++i) {
        auto* other = CreateGameObject("other");
        EXPECT_FALSE(stale);
        DestroyImmediate(other);
    }
}

TEST(Destroy, RemovingOneComponentKeepsTheObjectAndItsOtherComponents) {
    Journal journal; // outlives the world, whose teardown still writes to it
    HeadlessWorld world;
    auto* go = CreateGameObject("go");
    auto* a = AddRecorder(go, journal, "a");
    AddRecorder(go, journal, "b");
    Ref<GameObject> goRef(go);
    Destroy(a);
    world.Step();
    ASSERT_TRUE(goRef);
    auto recorders = go->GetComponents<testing_support::Recorder>();
    ASSERT_EQ(recorders.size(), 1u);
    EXPECT_EQ(recorders[0]->label, "b");
}

TEST(Destroy, DestroyingTheSameObjectTwiceInAFrameIsHarmless) {
    Journal journal; // outlives the world, whose teardown still writes to it
    HeadlessWorld world;
    auto* go = CreateGameObject("go");
    AddRecorder(go, journal, "g");
    journal.clear();
    Destroy(go);
    Destroy(go);
    world.Step();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "g.OnDestroy"), 1);
}

/*
 * Loads, switches and tears down scenes in a headless world and checks the exact order in which
 * component hooks run. The fixture registers two scenes whose builders attach recorders, and these
 * append entries such as "one.first.Awake" to a shared journal. Tests load a scene at once with
 * LoadSceneNow, or ask for it with LoadScene and let a Step carry it out. Entries pile up across
 * loads, so a test interested in one switch clears the journal first.
 */
#include "engine/backend/headless/headless_world.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "support/recorder.h"

#include <gtest/gtest.h>

using namespace engine;
using testing_support::AddRecorder;
using testing_support::Journal;

namespace {

class Marker : public Component {};

struct SceneWorld : ::testing::Test {
    Journal journal; // outlives the world, whose teardown still writes to it
    HeadlessWorld world;
    // Members are initialised in declaration order, so this has to stay below the world it reads
    // from.
    SceneManager& scenes = world.GetRuntime().Scenes();

    void SetUp() override {
        // Registering only stores the builder; the recorders are created when the scene is loaded,
        // and afresh on every later load.
        scenes.RegisterScene("One", [this](Scene& s) {
            AddRecorder(s.CreateGameObject("first"), journal, "one.first");
            AddRecorder(s.CreateGameObject("second"), journal, "one.second");
        });
        scenes.RegisterScene(
            "Two", [this](Scene& s) { AddRecorder(s.CreateGameObject("only"), journal, "two.only"); });
    }
};

} // namespace

TEST_F(SceneWorld, BuildingASceneWakesItsObjectsInCreationOrderAfterTheBuilder) {
    scenes.LoadSceneNow("One");
    // Each object gets Awake and OnEnable together before the next object wakes, rather than all
    // the Awakes coming first. No frame has been stepped, so there is no Update entry yet.
    EXPECT_EQ(journal,
              (Journal{"one.first.Awake", "one.first.OnEnable", "one.second.Awake", "one.second.OnEnable"}));
    EXPECT_EQ(scenes.SceneNames(), (std::vector<std::string>{"One", "Two"}));
}

TEST_F(SceneWorld, SwitchKeepsTheSurvivorAndDestroysTheRestAtTheEndOfTheFrame) {
    scenes.LoadSceneNow("One");
    auto* survivor = CreateGameObject("survivor");
    survivor->AddComponent<Marker>();
    DontDestroyOnLoad(survivor);
    // A Ref turns false once its object is destroyed, so it can still be tested after the switch,
    // when a raw pointer could not.
    Ref<GameObject> survivorRef(survivor);
    Ref<GameObject> first(scenes.ActiveScene().RootObjects()[0]);
    // Gets the wake-up and first-frame entries out of the way, so that after the clear the journal
    // holds the switching frame alone.
    world.Step();
    journal.clear();

    scenes.LoadScene("Two");
    EXPECT_TRUE(first) << "LoadScene completes at the end of the frame";
    world.Step();
    EXPECT_FALSE(first);
    EXPECT_TRUE(survivorRef);
    EXPECT_EQ(scenes.ActiveScene().Name(), "Two");
    EXPECT_NE(FindObjectOfType<Marker>(), nullptr) << "find-by-type covers the surviving objects";
    // The old scene's Update ran in its last frame, then it went before the new scene woke.
    Journal expected{"one.first.Update",      "one.second.Update",    "one.first.LateUpdate",
                     "one.second.LateUpdate", "one.first.OnDisable",  "one.first.OnDestroy",
                     "one.second.OnDisable",  "one.second.OnDestroy", "two.only.Awake",
                     "two.only.OnEnable"};
    EXPECT_EQ(journal, expected);
}

TEST_F(SceneWorld, AsyncLoadCompletesOneFrameLaterThanAPlainLoad) {
    scenes.LoadSceneNow("One");
    auto op = scenes.LoadSceneAsync("Two");
    // A plain LoadScene would be finished after this Step; the async one is still pending, with
    // the old scene active, and completes in the second.
    world.Step();
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(scenes.ActiveScene().Name(), "One");
    world.Step();
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(scenes.ActiveScene().Name(), "Two");
}

TEST_F(SceneWorld, UnknownSceneNameIsLoggedAndTheSceneStays) {
    scenes.LoadSceneNow("One");
    LogCapture log;
    ScopedQuietLog quiet;
    scenes.LoadScene("Nowhere");
    world.Step();
    EXPECT_EQ(scenes.ActiveScene().Name(), "One");
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "Nowhere"), 1);
}

TEST_F(SceneWorld, NothingLeaksAcrossSceneChanges) {
    scenes.LoadSceneNow("One");
    world.Step();
    // The baseline is taken with "One" active and the loop also ends on "One", so the two counts
    // compare like with like. Repeating the round trip three times makes even one object left
    // behind per switch show up.
    int before = LiveObjectCount();
    for (int i = 0; i < 3; ++i) {
        scenes.LoadScene("Two");
        world.Step();
        scenes.LoadScene("One");
        world.Step();
    }
    EXPECT_EQ(LiveObjectCount(), before);
}

namespace {
// Destroys another object of its scene, right away, from the hook it is told.
class DestroysAnother : public Component {
public:
    bool onAwake = true; // otherwise from OnDestroy
    // Filled in by the scene builder, so it relies on Awake running after the builder has
    // finished.
    Ref<GameObject> other;

protected:
    void Awake() override {
        if (onAwake) {
            DestroyImmediate(other.Get());
        }
    }
    void OnDestroy() override {
        if (!onAwake) {
            DestroyImmediate(other.Get());
        }
    }
};
} // namespace

// Waking a new scene and tearing an old one down both walk its objects; a hook on the way may
// destroy an object the walk has not reached yet.
TEST_F(SceneWorld, WakingAndTearingDownSurviveAHookThatDestroysALaterObject) {
    scenes.RegisterScene("Empty", [](Scene&) {});
    for (bool onAwake : {true, false}) {
        SCOPED_TRACE(onAwake ? "Awake" : "OnDestroy");
        // Tears down the "Two" left by the previous round before the journal is cleared, so its
        // OnDisable and OnDestroy entries don't land in this round's.
        scenes.LoadSceneNow("Empty");
        journal.clear();
        // The builder holds the loop variable by reference, so it may only run within this round;
        // each round registers its own.
        scenes.RegisterScene("Spiteful", [&](Scene& s) {
            // "spite" is created before "later", so the waking and the teardown both reach it
            // first, while its victim is still ahead in the walk.
            auto* spite = s.CreateGameObject("spite")->AddComponent<DestroysAnother>();
            GameObject* later = s.CreateGameObject("later");
            AddRecorder(later, journal, "later");
            spite->onAwake = onAwake;
            spite->other = later;
        });
        scenes.LoadSceneNow("Spiteful");
        scenes.LoadSceneNow("Two");
        EXPECT_EQ(scenes.ActiveScene().ObjectCount(), 1);
        // Destroyed before it woke it gets no hooks at all; otherwise a whole life, once.
        Journal expected =
            onAwake ? Journal{}
                    : Journal{"later.Awake", "later.OnEnable", "later.OnDisable", "later.OnDestroy"};
        expected.insert(expected.end(), {"two.only.Awake", "two.only.OnEnable"});
        EXPECT_EQ(journal, expected);
    }
}

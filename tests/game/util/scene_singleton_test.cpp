/*
 * Checks how a per-class singleton component is found, created and deduplicated as scenes load and
 * change. Each test loads one of the scenes registered in SetUp, asks Instance() for the
 * component, and steps the world where a removal or scene change has to take effect. SceneValue
 * tells the copies apart: 1, 2 or 5 was set by a scene builder, while 0 means no builder touched
 * the component. The static counters and the journal show which lifecycle hooks ran.
 */
#include "game/util/scene_singleton.h"

#include "engine/backend/headless/headless_world.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "support/recorder.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::Ref;
using testing_support::Journal;

// A singleton that counts the hooks it gets past its creation, so a duplicate that still ran
// would show.
class Manager : public skyline::SceneSingleton<Manager> {
public:
    int SceneValue = 0; // what a scene sets on its object; 0 is the class's own default
    // Static, so the counts cover all Managers together and outlive a single test; SetUp has to
    // zero them.
    inline static int Starts = 0;
    inline static int Updates = 0;

protected:
    void Start() override { ++Starts; }
    void Update() override { ++Updates; }
};

// A second singleton class, to show that each class keeps its own registration.
class OtherManager : public skyline::SceneSingleton<OtherManager> {};

// Asks for the Manager while it wakes, before the Manager created after it has woken.
class EarlyCaller : public engine::Component {
public:
    Manager* Seen = nullptr;

protected:
    void Awake() override { Seen = Manager::Instance(); }
};

// Members are destroyed in reverse order, so the journal outlives the world whose recorders were
// given it. scenes must stay below world, because it is initialised from it.
struct SceneSingletonTest : ::testing::Test {
    Journal journal;
    engine::HeadlessWorld world;
    engine::SceneManager& scenes = world.GetRuntime().Scenes();

    void SetUp() override {
        Manager::Starts = 0;
        Manager::Updates = 0;
        scenes.RegisterScene("Empty", [](engine::Scene&) {});
        scenes.RegisterScene("One", [](engine::Scene& s) { AddManager(s, "one", 1); });
        scenes.RegisterScene("Two", [](engine::Scene& s) { AddManager(s, "two", 2); });
        // Both objects carry a Manager. The recorder on the second one shows what happens to a
        // neighbouring component when the duplicate takes its whole object away.
        scenes.RegisterScene("Twice", [this](engine::Scene& s) {
            AddManager(s, "first", 1);
            GameObject* second = s.CreateGameObject("second");
            testing_support::AddRecorder(second, journal, "companion");
            second->AddComponent<Manager>()->SceneValue = 2;
        });
        scenes.RegisterScene("EarlyAsk", [](engine::Scene& s) {
            s.CreateGameObject("caller")->AddComponent<EarlyCaller>();
            AddManager(s, "manager", 5);
        });
    }

    static Manager* AddManager(engine::Scene& scene, const char* name, int value) {
        Manager* manager = scene.CreateGameObject(name)->AddComponent<Manager>();
        manager->SceneValue = value;
        return manager;
    }
};

} // namespace

TEST_F(SceneSingletonTest, AskingInASceneWithoutOneCreatesItOnANewObjectOnce) {
    scenes.LoadSceneNow("Empty");
    Manager* created = Manager::Instance();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(scenes.ActiveScene().ObjectCount(), 1);
    EXPECT_EQ(created->GetGameObject()->Name(), "");
    EXPECT_EQ(created->SceneValue, 0) << "only the class's own defaults";
    EXPECT_EQ(Manager::Instance(), created);
    world.Step();
    EXPECT_EQ(Manager::Instance(), created);
    EXPECT_EQ(scenes.ActiveScene().ObjectCount(), 1);
    EXPECT_EQ(Manager::Starts, 1);

    OtherManager* other = OtherManager::Instance();
    // The two classes are unrelated types, so their pointers can only be compared through the
    // common base.
    EXPECT_NE(static_cast<engine::Component*>(other), static_cast<engine::Component*>(created));
    EXPECT_EQ(scenes.ActiveScene().ObjectCount(), 2);
}

TEST_F(SceneSingletonTest, TheSceneComponentIsFoundRatherThanANewOneMade) {
    scenes.LoadSceneNow("One");
    EXPECT_EQ(Manager::Instance()->SceneValue, 1);
    EXPECT_EQ(scenes.ActiveScene().ObjectCount(), 1);
}

TEST_F(SceneSingletonTest, ASecondComponentInTheSceneRemovesItsWholeObjectBeforeItEverRuns) {
    scenes.LoadSceneNow("Twice");
    // Taken before any step, while the duplicate is still in the object list. The Ref turns false
    // once the object is destroyed.
    Ref<GameObject> second(scenes.ActiveScene().Objects()[1]);
    EXPECT_EQ(Manager::Instance()->SceneValue, 1);
    world.StepFrames(2);
    EXPECT_FALSE(second);
    EXPECT_EQ(scenes.ActiveScene().ObjectCount(), 1);
    EXPECT_EQ(Manager::Instance()->SceneValue, 1);
    EXPECT_EQ(Manager::Starts, 1) << "the duplicate never started";
    // Two frames give two updates from the surviving Manager; a duplicate that ran in both would
    // make it 4.
    EXPECT_EQ(Manager::Updates, 2);
    EXPECT_EQ(journal, (Journal{"companion.Awake", "companion.OnEnable", "companion.OnDisable",
                                "companion.OnDestroy"}));
}

TEST_F(SceneSingletonTest, AComponentAddedWhileOneIsRegisteredRemovesItsObject) {
    scenes.LoadSceneNow("One");
    Ref<GameObject> late(engine::CreateGameObject("late"));
    // The scene's Manager already holds the registration, so this one loses its object even though
    // it is added outside a scene builder.
    late->AddComponent<Manager>();
    world.Step();
    EXPECT_FALSE(late);
    EXPECT_EQ(Manager::Instance()->SceneValue, 1);
}

TEST_F(SceneSingletonTest, APersistentInstanceKeepsServingAndTheNewScenesCopyGoes) {
    scenes.LoadSceneNow("One");
    Manager* persistent = Manager::Instance();
    engine::DontDestroyOnLoad(persistent->GetGameObject());
    scenes.LoadScene("Two");
    world.StepFrames(2);
    EXPECT_EQ(Manager::Instance(), persistent);
    // The persistent object does not count towards the active scene, so 0 means that the copy
    // built by "Two" is gone.
    EXPECT_EQ(scenes.ActiveScene().ObjectCount(), 0) << "the copy in the new scene removed itself";
}

TEST_F(SceneSingletonTest, AfterASceneChangeTheNewScenesComponentServes) {
    scenes.LoadSceneNow("One");
    // Held as a Ref because the object dies with its scene: a raw pointer could not be asked
    // afterwards whether it is still alive.
    Ref<Manager> old(Manager::Instance());
    scenes.LoadScene("Two");
    world.Step();
    EXPECT_FALSE(old);
    EXPECT_EQ(Manager::Instance()->SceneValue, 2);
    EXPECT_EQ(scenes.ActiveScene().ObjectCount(), 1);

    scenes.LoadScene("Empty");
    world.Step();
    EXPECT_EQ(Manager::Instance()->SceneValue, 0) << "none left: a fresh one is made";
}

TEST_F(SceneSingletonTest, AskingBeforeTheComponentHasWokenFindsItAndItStaysRegistered) {
    scenes.LoadSceneNow("EarlyAsk");
    auto* caller = engine::FindObjectOfType<EarlyCaller>();
    ASSERT_NE(caller->Seen, nullptr);
    // 5 shows that the caller got the scene's own component; one made by Instance() would hold 0.
    EXPECT_EQ(caller->Seen->SceneValue, 5);
    world.Step();
    // The Manager wakes after it has been handed out and must not take itself for a duplicate
    // then. If it did, its object would go and the count below would drop to 1.
    EXPECT_EQ(Manager::Instance(), caller->Seen);
    EXPECT_EQ(scenes.ActiveScene().ObjectCount(), 2);
    EXPECT_EQ(Manager::Starts, 1);
}

/*
 * Tests a registry that maps paths to two kinds of object: templates, which live in a store of
 * their own and are registered by reference, and resources held by shared_ptr. Load and LoadAll
 * see both kinds, while the shared variants return only the second. Each test runs in a fresh
 * HeadlessWorld, and since the registry ends with its runtime, no test has to remove what it
 * registered.
 */
#include "engine/services/resources.h"

#include "engine/backend/headless/headless_world.h"
#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/services/text_asset.h"
#include "support/recorder.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Keeps the order of its input, so comparing the result checks the sorting as well as the
// contents.
std::vector<std::string> Names(const std::vector<GameObject*>& objects) {
    std::vector<std::string> names;
    for (auto* o : objects) {
        names.push_back(o->Name());
    }
    return names;
}

// Creates the object in the template store rather than in the running scene, because Register
// refuses an object from the scene. The registry path is the folder plus the object's own name.
GameObject& MakeTemplate(const std::string& folder, const std::string& name) {
    GameObject* t = Resources::TemplateStore().CreateGameObject(name);
    Resources::Register(folder + "/" + name, *t);
    return *t;
}

struct ResourcesWorld : ::testing::Test {
    HeadlessWorld world;
};

TEST_F(ResourcesWorld, LoadFindsAnObjectByPathAndChecksItsType) {
    GameObject& help = MakeTemplate("Prefabs/UI/Window", "HelpWindow");
    Resources::Register("Config/notes", std::make_shared<TextAsset>("notes", "hello"));

    EXPECT_EQ(Resources::Load<GameObject>("Prefabs/UI/Window/HelpWindow"), &help);
    // Slashes at either end are ignored.
    EXPECT_EQ(Resources::Load<GameObject>("/Prefabs/UI/Window/HelpWindow/"), &help);
    EXPECT_EQ(Resources::Load<Object>("Prefabs/UI/Window/HelpWindow"), &help);
    // The path exists but holds another type, which reads the same as an absent one. Asking for
    // the base type, as above, succeeds.
    EXPECT_EQ(Resources::Load<TextAsset>("Prefabs/UI/Window/HelpWindow"), nullptr);
    EXPECT_EQ(Resources::Load<GameObject>("Prefabs/UI/Window/helpwindow"), nullptr);
    EXPECT_EQ(Resources::Load<GameObject>("Prefabs/UI/Window/SettingWindow"), nullptr);
    // A template is registered by reference, so there is no shared ownership to hand out.
    EXPECT_EQ(Resources::LoadShared<GameObject>("Prefabs/UI/Window/HelpWindow"), nullptr);

    ASSERT_NE(Resources::Load<TextAsset>("Config/notes"), nullptr);
    EXPECT_EQ(Resources::Load<TextAsset>("Config/notes")->Text(), "hello");
    EXPECT_EQ(Resources::LoadShared<TextAsset>("Config/notes").get(),
              Resources::Load<TextAsset>("Config/notes"));
}

TEST_F(ResourcesWorld, LoadAllListsDirectChildrenOfOneTypeInNumberOrder) {
    const std::string folder = "Prefabs/Building/Theme1/3";
    // Registered out of order on purpose. Sorting as text would give 1, 10, 2; sorting as numbers
    // gives 1, 2, 10.
    for (const char* name : {"10", "2", "1"}) {
        MakeTemplate(folder, name);
    }
    MakeTemplate(folder + "/Sub", "0");              // in a subfolder
    MakeTemplate("Prefabs/Building/Theme1/30", "5"); // a folder that only starts the same
    // Sits in the same folder under the lowest number, so only the type filter keeps it out of the
    // GameObject lists.
    Resources::Register(folder + "/0", std::make_shared<TextAsset>("0", "not a template"));

    EXPECT_EQ(Names(Resources::LoadAll<GameObject>(folder)), (std::vector<std::string>{"1", "2", "10"}));
    EXPECT_EQ(Names(Resources::LoadAll<GameObject>(folder + "/")),
              (std::vector<std::string>{"1", "2", "10"}));
    EXPECT_EQ(Resources::LoadAll<TextAsset>(folder).size(), 1u);
    // The three templates and the text asset. "Sub/0" lies one level too deep and "30/5" in
    // another folder.
    EXPECT_EQ(Resources::LoadAll<Object>(folder).size(), 4u);
    EXPECT_TRUE(Resources::LoadAll<GameObject>("Prefabs/Building/Theme2/3").empty());
}

TEST_F(ResourcesWorld, LoadAllSharedSharesResourcesInNumberOrderAndLeavesTemplatesOut) {
    const std::string folder = "Images/PreBuildings/Candy";
    for (const char* name : {"10", "2", "1"}) {
        Resources::Register(folder + "/" + name, std::make_shared<TextAsset>(name, name));
    }
    // Must be missing even from the Object list below, which therefore has three entries and not
    // four.
    MakeTemplate(folder, "0");

    std::vector<std::shared_ptr<TextAsset>> texts = Resources::LoadAllShared<TextAsset>(folder);
    // Fatal on a mismatch, because the lines below index into the vector.
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0]->Text(), "1");
    EXPECT_EQ(texts[2]->Text(), "10");
    EXPECT_EQ(texts[1].get(), Resources::Load<TextAsset>(folder + "/2"));
    EXPECT_EQ(Resources::LoadAllShared<Object>(folder).size(), 3u);
}

TEST_F(ResourcesWorld, TemplatesRunNoLifecycleButTheirCopiesDo) {
    testing_support::Journal journal;
    GameObject& window = MakeTemplate("Prefabs/UI/Window", "HelpWindow");
    // The recorder's label is copied along with the object, so "template.Awake" further down comes
    // from the copy.
    testing_support::AddRecorder(&window, journal, "template");
    // Two frames would be enough for a live object to wake and start; the empty journal shows that
    // the template did neither.
    world.StepFrames(2);
    EXPECT_TRUE(journal.empty());

    GameObject* copy = Instantiate(*Resources::Load<GameObject>("Prefabs/UI/Window/HelpWindow"));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Name(), "HelpWindow(Clone)");
    EXPECT_EQ(journal.front(), "template.Awake");
    EXPECT_TRUE(copy->GetScene()->IsRunning());
    DestroyImmediate(copy); // its hooks write to the journal, which ends with this test body
}

TEST_F(ResourcesWorld, BadRegistrationsAreRefusedOrReportedAndDestroyedTemplatesReadAsAbsent) {
    LogCapture log;
    ScopedQuietLog quiet;
    GameObject* live = CreateGameObject("InTheScene");
    Resources::Register("Prefabs/Live", *live);
    EXPECT_EQ(Resources::Load<GameObject>("Prefabs/Live"), nullptr);
    Resources::Register("", std::make_shared<TextAsset>("x", ""));
    Resources::Register("Config/none", std::shared_ptr<Object>());
    // One error for each of the three registrations above.
    EXPECT_EQ(log.Count(LogLevel::Error), 3);

    GameObject& first = MakeTemplate("Prefabs", "Car");
    // The same path again: the later template wins with a warning, and the folder still lists one
    // object.
    GameObject& second = MakeTemplate("Prefabs", "Car");
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_EQ(Resources::Load<GameObject>("Prefabs/Car"), &second);
    EXPECT_EQ(Resources::LoadAll<GameObject>("Prefabs").size(), 1u);

    // Destroying the winner does not bring the first "Car" back; the path simply reads as absent.
    DestroyImmediate(&second);
    EXPECT_EQ(Resources::Load<GameObject>("Prefabs/Car"), nullptr);
    EXPECT_TRUE(Resources::LoadAll<GameObject>("Prefabs").empty());
    (void)first;
}

TEST(ResourcesRuntimeTest, TheRegistryEndsWithItsRuntime) {
    // Watches the asset without keeping it alive.
    std::weak_ptr<TextAsset> watched;
    {
        HeadlessWorld world;
        auto text = std::make_shared<TextAsset>("a", "b");
        watched = text;
        // Moved in, so this function keeps no owner and the asset's end depends on the registry
        // alone.
        Resources::Register("Text/a", std::move(text));
        MakeTemplate("Prefabs", "Tree");
    }
    EXPECT_TRUE(watched.expired());
    // A second runtime must start with an empty registry, for resources and templates alike.
    HeadlessWorld fresh;
    EXPECT_EQ(Resources::Load<TextAsset>("Text/a"), nullptr);
    EXPECT_EQ(Resources::Load<GameObject>("Prefabs/Tree"), nullptr);
}

} // namespace
} // namespace engine

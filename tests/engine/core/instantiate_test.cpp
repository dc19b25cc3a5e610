/*
 * Checks copying an object tree from a template scene into the world, and reaching component
 * fields by name. Linker and Tuned both list their members to a visitor in Fields. The copying
 * tests build a template in a separate Scene, call Instantiate and compare the copy's references
 * and Awake count with the template's. The last test writes through the pointers that FindField
 * returns.
 */
#include "engine/backend/headless/headless_world.h"
#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Refers to an object in its own tree, to one outside it and to a list mixing both, and records
// what Awake saw, so a test can tell remapped references from kept ones.
class Linker : public Component {
public:
    Ref<Transform> inside;
    Ref<GameObject> outside;
    std::vector<Ref<GameObject>> many;
    int awakeCalls = 0;
    bool sawRemappedInAwake = false;

    void Fields(FieldVisitor& visit) override {
        visit("inside", inside);
        visit("outside", outside);
        visit("many", many);
    }

protected:
    // The template's lid lives in another scene than the copy, so a reference still pointing at it
    // when Awake runs makes the scene comparison false.
    void Awake() override {
        ++awakeCalls;
        // Remapping is done before the first hook of any copy.
        sawRemappedInAwake = inside && inside->GetGameObject()->GetScene() == GetGameObject()->GetScene();
    }
};

} // namespace

TEST(Instantiate, RemapsReferencesIntoTheCopyAndKeepsOutsideOnes) {
    HeadlessWorld world;
    // Declared after the world, so the template scene is destroyed before it.
    Scene store("templates", false);
    GameObject* root = store.CreateGameObject("Crate");
    GameObject* lid = store.CreateGameObject("Lid", root->GetTransform());
    lid->GetTransform()->SetLocalPosition({0, 2, 0});
    auto* linker = root->AddComponent<Linker>();
    GameObject* world_object = CreateGameObject("Sun");
    linker->inside = lid->GetTransform();
    linker->outside = world_object;
    // Holds the root, a child and an outsider, so the first two entries must change in the copy
    // while the third stays, with the order kept.
    linker->many = {root, lid, world_object};
    EXPECT_EQ(linker->awakeCalls, 0) << "templates get no lifecycle";

    GameObject* parent = CreateGameObject("Shelf");
    parent->GetTransform()->SetLocalPosition({10, 0, 0});
    parent->GetTransform()->SetLocalScale({2, 2, 2});
    GameObject* copy = Instantiate(*root, parent->GetTransform());

    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Name(), "Crate(Clone)");
    auto* copiedLinker = copy->GetComponent<Linker>();
    ASSERT_NE(copiedLinker, nullptr);
    Transform* copiedLid = copy->GetTransform()->Find("Lid");
    ASSERT_NE(copiedLid, nullptr);
    EXPECT_EQ(copiedLinker->inside.Get(), copiedLid);
    EXPECT_EQ(copiedLinker->outside.Get(), world_object);
    ASSERT_EQ(copiedLinker->many.size(), 3u);
    EXPECT_EQ(copiedLinker->many[0].Get(), copy);
    EXPECT_EQ(copiedLinker->many[1].Get(), copiedLid->GetGameObject());
    EXPECT_EQ(copiedLinker->many[2].Get(), world_object);
    EXPECT_EQ(linker->inside.Get(), lid->GetTransform()) << "the template is untouched";

    EXPECT_EQ(copiedLinker->awakeCalls, 1);
    EXPECT_TRUE(copiedLinker->sawRemappedInAwake);
    // Local placement is the template's, under the new parent.
    EXPECT_EQ(copy->GetTransform()->LocalPosition(), glm::vec3(0));
    // The lid's local (0, 2, 0) is scaled by the shelf's 2 and then moved by its position: x = 10
    // + 2 * 0, y = 0 + 2 * 2 = 4.
    EXPECT_EQ(copiedLid->Position(), glm::vec3(10, 4, 0));
}

TEST(Instantiate, ComponentOverloadReturnsTheMatchingComponentOfTheCopy) {
    HeadlessWorld world;
    Scene store("templates", false);
    GameObject* root = store.CreateGameObject("Piece");
    root->AddComponent<Linker>();
    // A second component of the same type, so a lookup by type alone would return the wrong one;
    // the copy must sit at index 1 as well.
    auto* second = root->AddComponent<Linker>();
    // Despite the field's name, this points at the template's own root, so the copy must point at
    // its own object.
    second->outside = root;
    Linker* copied = Instantiate(*second);
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, second);
    EXPECT_EQ(copied->outside.Get(), copied->GetGameObject());
    EXPECT_EQ(copied->GetGameObject()->GetComponents<Linker>()[1], copied);
}

TEST(Instantiate, InactiveTemplateGivesAnInactiveCopyThatAwakesWhenActivated) {
    HeadlessWorld world;
    Scene store("templates", false);
    GameObject* root = store.CreateGameObject("Hidden");
    root->SetActive(false);
    root->AddComponent<Linker>();
    GameObject* copy = Instantiate(*root);
    auto* l = copy->GetComponent<Linker>();
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_EQ(l->awakeCalls, 0);
    // Activation runs Awake at once; no world step is needed before the count is checked.
    copy->SetActive(true);
    EXPECT_EQ(l->awakeCalls, 1);
}

namespace {

// One field each of a number, a string and a reference, with defaults that differ from what the
// test writes, so a write that missed the member would show.
class Tuned : public Component {
public:
    int count = 1;
    std::string label = "a";
    Ref<GameObject> target;

    void Fields(FieldVisitor& visit) override {
        visit("count", count);
        visit("label", label);
        visit("target", target);
    }
};

} // namespace

TEST(Fields, AFieldIsFoundByItsDeclaredNameAndTypeAndWritesThrough) {
    HeadlessWorld world;
    Tuned* tuned = CreateGameObject("tuned")->AddComponent<Tuned>();
    GameObject* other = CreateGameObject("other");

    int* count = tuned->FindField<int>("count");
    ASSERT_NE(count, nullptr);
    *count = 7;
    EXPECT_EQ(tuned->count, 7);
    *tuned->FindField<std::string>("label") = "b";
    EXPECT_EQ(tuned->label, "b");
    // The reference is looked up by its base type RefBase. The cast back to Ref<GameObject> below
    // is valid only because target is declared with exactly that type.
    RefBase* target = tuned->FindField<RefBase>("target");
    ASSERT_NE(target, nullptr);
    static_cast<Ref<GameObject>&>(*target) = Ref<GameObject>(other);
    EXPECT_EQ(tuned->target.Get(), other);

    // Undeclared names, names in another case and other types give nothing.
    EXPECT_FALSE(tuned->FindField("missing").has_value());
    EXPECT_FALSE(tuned->FindField("Count").has_value());
    EXPECT_EQ(tuned->FindField<float>("count"), nullptr);
    EXPECT_TRUE(tuned->FindField("label").has_value());
}

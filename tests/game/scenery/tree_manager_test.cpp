/*
 * Checks how trees are planted on markers when the city is completed. A Forest sets up the
 * markers, the tree templates and the manager. Completing the city then hangs copies of the
 * templates under some of the markers, so the tests read the result from the children of each
 * marker. Plantings add up within one Forest, and the markers are those that were there when the
 * manager woke, which makes the order of the setup matter.
 */
#include "game/scenery/tree_manager.h"

#include "scenery_world.h"

#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <set>

using namespace skyline;
using scenery_testing::SceneryWorld;

namespace {

struct Forest : SceneryWorld {
    engine::Transform* root = engine::CreateGameObject("TreeRoot")->GetTransform();
    TreeManager* manager = nullptr;

    explicit Forest(int markers, int kinds = 2) {
        // The markers come before the manager is activated, since markers added later are not
        // planted on.
        for (int i = 0; i < markers; ++i) {
            engine::CreateGameObject("Marker" + std::to_string(i), root)
                ->GetTransform()
                ->SetPosition({static_cast<float>(i) * 4.0f, 0.0f, 0.0f});
        }
        for (int k = 0; k < kinds; ++k) {
            engine::GameObject* tree = store.CreateGameObject("Tree" + std::to_string(k));
            tree->GetTransform()->SetLocalPosition({0.0f, 0.5f, 0.0f});
            kindsMade.emplace_back(tree);
        }
        // Inactive while being set up, as a scene builder sets fields before the scene wakes.
        engine::GameObject* go = engine::CreateGameObject("TreeManager");
        go->SetActive(false);
        manager = go->AddComponent<TreeManager>();
        manager->_treeRoot = root;
        manager->_treeTemplates = kindsMade;
        go->SetActive(true);
    }

    std::vector<engine::Ref<engine::GameObject>> kindsMade;

    // Trees are children of their marker, so the largest child count tells whether two share one.
    // With no markers the result is 0.
    [[nodiscard]] int MostTreesOnOneMarker() const {
        int most = 0;
        for (const engine::Transform* marker : root->Children()) {
            most = std::max(most, marker->ChildCount());
        }
        return most;
    }
};

} // namespace

TEST(TreeManager, PlantsAThirdUpToBelowTwoThirdsOfTheMarkersNeverTwoOnOne) {
    struct Case {
        int markers;
        int fewest;
        int most;
    };
    // The number runs from markers / 3 up to, but not including, 2 * markers / 3, in whole
    // numbers. For 30 that is 10 to 19. For 5 it is 1 up to below 3, so 1 or 2. For 2 both ends
    // round down to 0 and 1, which leaves no tree.
    for (const Case c : {Case{0, 0, 0}, Case{1, 0, 0}, Case{2, 0, 0}, Case{3, 1, 1}, Case{4, 1, 1},
                         Case{5, 1, 2}, Case{6, 2, 3}, Case{9, 3, 5}, Case{30, 10, 19}}) {
        std::set<int> seen;
        for (uint32_t seed = 0; seed < 60; ++seed) {
            // A new Forest for each seed keeps the count to a single planting.
            Forest f(c.markers);
            // The seed is set after the Forest is built, because the constructor of its base seeds
            // the random numbers itself and would undo an earlier one.
            engine::Random::InitState(seed);
            SceneryWorld::CompleteCity();
            seen.insert(f.manager->TreeCount());
            ASSERT_LE(f.MostTreesOnOneMarker(), 1) << c.markers << " markers, seed " << seed;
        }
        EXPECT_EQ(*seen.begin(), c.fewest) << c.markers << " markers";
        EXPECT_EQ(*seen.rbegin(), c.most) << c.markers << " markers";
    }
}

TEST(TreeManager, ATreeStandsOnItsMarkerAtTheTemplatesOwnPlacementAndEveryKindComesUp) {
    Forest f(30, 3);
    std::set<std::string> kinds;
    SceneryWorld::CompleteCity();
    ASSERT_GT(f.manager->TreeCount(), 0);
    for (const engine::Transform* marker : f.root->Children()) {
        for (const engine::Transform* tree : marker->Children()) {
            // The offset of half a unit belongs to the template. It survives as the local position
            // under the marker, so the tree stands half a unit above wherever its marker is.
            EXPECT_EQ(tree->LocalPosition(), glm::vec3(0.0f, 0.5f, 0.0f));
            kinds.insert(tree->GetGameObject()->Name());
        }
    }
    // Comparing whole sets asks for all three kinds and nothing else. At least 10 trees are
    // planted on 30 markers, and the fixed seed makes the same choice each run.
    EXPECT_EQ(kinds, (std::set<std::string>{"Tree0(Clone)", "Tree1(Clone)", "Tree2(Clone)"}));
}

TEST(TreeManager, ASecondPlantingDrawsFromAllMarkersAgain) {
    Forest f(3);
    SceneryWorld::CompleteCity();
    SceneryWorld::CompleteCity();
    EXPECT_EQ(f.manager->TreeCount(), 2);
    // With three markers and one tree each time, the second may land on the first one's marker.
    for (uint32_t seed = 0; seed < 40 && f.MostTreesOnOneMarker() < 2; ++seed) {
        engine::Random::InitState(seed);
        SceneryWorld::CompleteCity();
    }
    // Each planting adds one tree, so the largest count rises by at most one at a time. The loop
    // stops as soon as it is 2 and cannot overshoot.
    EXPECT_EQ(f.MostTreesOnOneMarker(), 2);
}

TEST(TreeManager, MarkersAddedAfterCreationAreNotPlantedOn) {
    Forest f(3);
    for (int i = 0; i < 27; ++i) {
        engine::CreateGameObject("Late", f.root);
    }
    // The root has 30 children by now. Had the late ones been counted, at least 10 trees would
    // stand here instead of one.
    SceneryWorld::CompleteCity();
    EXPECT_EQ(f.manager->TreeCount(), 1) << "three markers known: one tree";
}

TEST(TreeManager, WithoutTemplatesOrARootItWarnsOnceAndPlantsNothing) {
    engine::ScopedQuietLog quiet;
    {
        Forest f(9, 0);
        engine::LogCapture log;
        SceneryWorld::CompleteCity();
        EXPECT_EQ(log.CountContaining(engine::LogLevel::Warning, "_treeTemplates is empty"), 1);
        EXPECT_EQ(f.manager->TreeCount(), 0);
    }
    {
        SceneryWorld w;
        // A plain SceneryWorld is used because Forest sets a root. The templates are missing here
        // too, yet the warning is about the root.
        auto* manager = engine::CreateGameObject("TreeManager")->AddComponent<TreeManager>();
        engine::LogCapture log;
        SceneryWorld::CompleteCity();
        EXPECT_EQ(log.CountContaining(engine::LogLevel::Warning, "_treeRoot is not set"), 1);
        EXPECT_EQ(manager->TreeCount(), 0);
    }
}

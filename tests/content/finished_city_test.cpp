// The first stage played to the end in the real play scene: the city the victory raises on the
// board and the trees it plants.
#include "content/themes/theme.h"
#include "engine/backend/headless/headless_world.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/services/player_prefs.h"
#include "game/board/game_director.h"
#include "game/scenery/tree_manager.h"
#include "support/play_session.h"

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Members are built in order, so the world has to come before the session, which takes its runtime
// and pointer and steps it through the callback.
struct FinishedCity : ::testing::Test {
    engine::HeadlessWorld world{1080, 2340};
    testing_support::PlaySession session{world.GetRuntime(), world.Pointer(), [this] { world.Step(); }};

    void SetUp() override {
        ASSERT_TRUE(session.BootToGame());
        session.SolveFirstStage();
        // The test bodies look at the city after the victory has built it, and a non-empty entry
        // under "0" is the sign that this has happened. If it does not come before the limit of
        // 10, the fatal check fails and the test body is not run.
        ASSERT_TRUE(session.StepUntil([] { return !engine::PlayerPrefs::GetString("0").empty(); }, 10.0))
            << "the victory never stored the city";
    }
};

// The active children of a transform whose names start with the prefix.
std::vector<engine::GameObject*> ActiveChildren(engine::Transform& parent, const std::string& prefix) {
    // Searches direct children, not deeper ones. ActiveInHierarchy also drops a child whose parent
    // is switched off, and rfind with position 0 matches at the start of the name alone.
    std::vector<engine::GameObject*> found;
    for (engine::Transform* child : parent.Children()) {
        engine::GameObject* object = child->GetGameObject();
        if (object->ActiveInHierarchy() && object->Name().rfind(prefix, 0) == 0) {
            found.push_back(object);
        }
    }
    return found;
}

TEST_F(FinishedCity, EveryCellHoldsOneBuildingOfItsHeightInPlaceOfItsBlock) {
    const skyline::GameDirector* director = engine::FindObjectOfType<skyline::GameDirector>();
    ASSERT_NE(director, nullptr);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const int h = testing_support::kFirstStageSolution[row][col];
            skyline::Slot* slot = director->Slots().At(row, col);
            ASSERT_NE(slot, nullptr);
            // Two counts are needed: this one finds a second building of whatever height, the next
            // one a building of the wrong height. For h = 3 the second prefix is
            // "Classic_building3_", whose closing underscore keeps a longer number from matching.
            EXPECT_EQ(ActiveChildren(*slot->GetTransform(), "Classic_building").size(), 1u)
                << "cell " << row << "," << col;
            EXPECT_EQ(
                ActiveChildren(*slot->GetTransform(), "Classic_building" + std::to_string(h) + "_").size(),
                1u)
                << "cell " << row << "," << col << " of height " << h;
            // Fatal, since the next line goes through this handle. That line asks for ActiveSelf,
            // so the block itself must be switched off, not merely hidden by an inactive parent.
            ASSERT_NE(slot->Building.Get(), nullptr);
            EXPECT_FALSE(slot->Building->GetGameObject()->ActiveSelf()) << "the plain block gives way";
        }
    }
}

TEST_F(FinishedCity, TreesStandOnDistinctMarkersOfTheBlock) {
    const skyline::TreeManager* trees = engine::FindObjectOfType<skyline::TreeManager>();
    ASSERT_NE(trees, nullptr);
    engine::Transform* root = trees->_treeRoot.Get();
    ASSERT_NE(root, nullptr);
    std::vector<glm::vec3> planted;
    // Trees hang under their markers, so a marker's child count is its number of trees. Empty
    // markers are allowed, and the position of each single tree is kept for the spacing check.
    for (engine::Transform* marker : root->Children()) {
        const std::size_t onMarker = marker->Children().size();
        EXPECT_LE(onMarker, 1u) << marker->GetGameObject()->Name() << " holds two trees";
        if (onMarker == 1) {
            planted.push_back(marker->Children().front()->Position());
        }
    }
    const std::size_t markers = root->Children().size();
    // Between a third and two thirds of the markers must be planted. The divisions round down: 10
    // markers would allow 3 to 6 trees.
    EXPECT_GE(planted.size(), markers / 3) << "of " << markers << " markers";
    EXPECT_LE(planted.size(), 2 * markers / 3) << "of " << markers << " markers";
    for (std::size_t i = 0; i < planted.size(); ++i) {
        // Starting at i + 1 compares each pair once and never a tree with itself, whose distance
        // of 0 would fail.
        for (std::size_t j = i + 1; j < planted.size(); ++j) {
            EXPECT_GT(glm::distance(planted[i], planted[j]), 0.5f)
                << "trees " << i << " and " << j << " touch";
        }
    }
}

} // namespace

/*
 * Checks how a single building piece changes its data and its look, working on copies so that the
 * templates stay as they were. Init sets height, pool and material, while the arrow and the
 * warning are shown by switching child objects on and off. The tests call the piece directly and
 * never step the world, so each effect has to be there as soon as the call returns.
 */
#include "game/board/building.h"

#include "board_world.h"

#include "engine/core/instantiate.h"

#include <gtest/gtest.h>

using namespace skyline;
using board_testing::BoardWorld;

namespace {

Building* CopyOf(const engine::GameObject* piece) {
    return engine::Instantiate(*piece)->GetComponent<Building>();
}

engine::GameObject* Child(const Building* piece, const char* name) {
    return piece->GetTransform()->Find(name)->GetGameObject();
}

} // namespace

TEST(Building, InitTakesHeightAndPoolAndKeepsTheShownMaterialWhenGivenNone) {
    BoardWorld w;
    Building* block = CopyOf(w.pieces[2]);
    auto red = engine::Material::Create("red");

    block->Init(PoolType::Building2, 2, red);
    EXPECT_EQ(block->HeightLevel, 2);
    EXPECT_EQ(block->PoolType, PoolType::Building2);
    EXPECT_EQ(block->_ms->GetMaterial(), red);

    block->Init(PoolType::Building4, 4, nullptr);
    EXPECT_EQ(block->HeightLevel, 4);
    EXPECT_EQ(block->PoolType, PoolType::Building4);
    EXPECT_EQ(block->_ms->GetMaterial(), red);
}

TEST(Building, ChangeMaterialOnlyShowsOrHidesTheArrow) {
    BoardWorld w;
    Building* block = CopyOf(w.pieces[1]);
    block->ChangeMaterial(true);
    EXPECT_TRUE(block->_arrowObj->ActiveSelf());
    EXPECT_EQ(block->_ms->GetMaterial(), w.templateMaterial);
    block->ChangeMaterial(false);
    EXPECT_FALSE(block->_arrowObj->ActiveSelf());
}

TEST(Building, WarnSwapsTheModelsAndAPieceWithoutWarningModelIgnoresIt) {
    BoardWorld w;
    Building* block = CopyOf(w.pieces[3]);
    block->Warn(true);
    EXPECT_TRUE(block->Warning);
    EXPECT_TRUE(Child(block, "Warn")->ActiveSelf());
    EXPECT_FALSE(Child(block, "Normal")->ActiveSelf());
    block->Warn(false);
    EXPECT_FALSE(block->Warning);
    EXPECT_FALSE(Child(block, "Warn")->ActiveSelf());
    EXPECT_TRUE(Child(block, "Normal")->ActiveSelf());

    // The piece for height 0 has no warning model, and then even the flag stays false, so a mark
    // put on an empty cell leaves no trace.
    Building* empty = CopyOf(w.pieces[0]);
    empty->Warn(true);
    EXPECT_FALSE(empty->Warning);
}

/*
 * Checks how a board slot swaps the pooled piece it holds, how a tap selects it, and how a
 * finished building is raised over that piece. Tests make slots in a BoardWorld, fill them with
 * TryRefreshSlot and select them through TryLockSlot with a ray hit. The order matters: a new slot
 * has no piece, so its first refresh is forced, and only then is there something to hit. Selection
 * in turn decides whether a later unforced refresh has any effect.
 */
#include "game/board/slot.h"

#include "board_world.h"

#include "engine/core/log.h"
#include "engine/physics/box_collider.h"

#include <gtest/gtest.h>

using namespace skyline;
using board_testing::BoardWorld;
using board_testing::HitOn;

namespace {

// A slot holding the empty piece, selected by a tap on it.
Slot* SelectedSlot(BoardWorld& w) {
    Slot* slot = w.MakeSlot();
    // Forced, because the slot is not selected yet: an unforced refresh would be ignored and leave
    // no piece for the tap to hit.
    slot->TryRefreshSlot(PoolType::Building0, 0, true, nullptr);
    EXPECT_TRUE(slot->TryLockSlot(HitOn(slot->Building.Get())));
    return slot;
}

} // namespace

TEST(Slot, AForcedRefreshPutsThePieceAtTheSlotsOrigin) {
    BoardWorld w;
    Slot* slot = w.MakeSlot({2, 0, 3});
    // Zero is also the level of the empty piece, so the level alone cannot tell a slot without a
    // piece from one holding Building0.
    EXPECT_EQ(slot->GetBuildingLevel(), 0) << "no piece yet";

    auto blue = engine::Material::Create("blue");
    slot->TryRefreshSlot(PoolType::Building3, 3, true, blue);
    Building* piece = slot->Building.Get();
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->GetTransform()->Parent(), slot->GetTransform());
    EXPECT_EQ(piece->GetTransform()->Position(), glm::vec3(2, 0, 3));
    EXPECT_EQ(slot->GetBuildingLevel(), 3);
    EXPECT_EQ(piece->PoolType, PoolType::Building3);
    EXPECT_EQ(piece->_ms->GetMaterial(), blue);
}

TEST(Slot, AnUnforcedRefreshActsOnlyOnTheSelectedSlotAndKeepsItSelected) {
    BoardWorld w;
    Slot* idle = w.MakeSlot();
    idle->TryRefreshSlot(PoolType::Building0, 0, true, nullptr);
    Building* before = idle->Building.Get();
    idle->TryRefreshSlot(PoolType::Building2, 2, false, nullptr);
    EXPECT_EQ(idle->Building.Get(), before);
    EXPECT_EQ(idle->GetBuildingLevel(), 0);

    Slot* chosen = SelectedSlot(w);
    chosen->TryRefreshSlot(PoolType::Building2, 2, false, nullptr);
    EXPECT_EQ(chosen->GetBuildingLevel(), 2);
    EXPECT_TRUE(chosen->Selected());
    EXPECT_FALSE(chosen->Building->_arrowObj->ActiveSelf()) << "a fresh piece comes with its arrow hidden";
}

TEST(Slot, AForcedRefreshFromAMissingPoolClearsTheSelectionAndKeepsTheOldPiece) {
    // This world can supply Building0 but not Building4, so the set-up in SelectedSlot works and
    // only the refresh under test fails.
    BoardWorld w(2);
    Slot* slot = SelectedSlot(w);
    Building* before = slot->Building.Get();

    engine::ScopedQuietLog quiet;
    engine::LogCapture log;
    slot->TryRefreshSlot(PoolType::Building4, 4, true, nullptr);
    EXPECT_FALSE(slot->Selected());
    EXPECT_EQ(slot->Building.Get(), before);
    EXPECT_EQ(before->GetTransform()->Parent(), slot->GetTransform());
    EXPECT_EQ(slot->GetBuildingLevel(), 0);
    EXPECT_TRUE(log.Contains("对象池未初始化: Building4"));
}

TEST(Slot, RefreshingWithTheSameKindStillSwapsThePieceAndHandsTheOldOneBack) {
    BoardWorld w;
    Slot* slot = SelectedSlot(w);
    slot->TryRefreshSlot(PoolType::Building1, 1, false, nullptr);
    Building* old = slot->Building.Get();
    // A refreshed piece arrives with its arrow hidden, so without this call the arrow check below
    // would hold trivially.
    old->ChangeMaterial(true);

    slot->TryRefreshSlot(PoolType::Building1, 1, true, nullptr);
    Building* fresh = slot->Building.Get();
    ASSERT_NE(fresh, nullptr);
    // Kind and level are the same before and after, so only the pointers can show that a swap took
    // place.
    EXPECT_NE(fresh, old);
    EXPECT_EQ(slot->GetBuildingLevel(), 1);
    EXPECT_EQ(old->GetTransform()->Parent()->GetGameObject()->Name(), "Building1_recycle");
    EXPECT_FALSE(old->_arrowObj->ActiveSelf()) << "the arrow goes down before the piece goes back";
    EXPECT_FALSE(old->GetGameObject()->ActiveInHierarchy());

    // The piece handed back first is the next one out of that pool.
    Slot* other = w.MakeSlot();
    other->TryRefreshSlot(PoolType::Building1, 1, true, nullptr);
    EXPECT_EQ(other->Building.Get(), old);
}

TEST(Slot, TryLockSlotSelectsOnlyTheSlotWhosePieceWasHit) {
    BoardWorld w;
    Slot* a = w.MakeSlot();
    Slot* b = w.MakeSlot({1, 0, 0});
    a->TryRefreshSlot(PoolType::Building0, 0, true, nullptr);
    b->TryRefreshSlot(PoolType::Building2, 2, true, nullptr);

    EXPECT_TRUE(a->TryLockSlot(HitOn(a->Building.Get())));
    EXPECT_TRUE(a->Building->_arrowObj->ActiveSelf());

    // The same hit is offered to both slots and each judges it alone: a loses its selection and b
    // gains one, with no call between them.
    const engine::RaycastHit onB = HitOn(b->Building.Get());
    EXPECT_FALSE(a->TryLockSlot(onB));
    EXPECT_FALSE(a->Selected());
    EXPECT_FALSE(a->Building->_arrowObj->ActiveSelf());
    EXPECT_TRUE(b->TryLockSlot(onB));

    EXPECT_FALSE(b->TryLockSlot(engine::RaycastHit{})) << "a hit without a collider selects nothing";

    Slot* bare = w.MakeSlot();
    EXPECT_FALSE(bare->TryLockSlot(onB));
}

TEST(Slot, AnEmptySlotKeepsItsSelectionWhenTapped) {
    BoardWorld w;
    Slot* slot = SelectedSlot(w);
    // With no piece to compare, a miss leaves the selection as it was, unlike the miss on a filled
    // slot in the test above.
    slot->Building = nullptr;
    EXPECT_FALSE(slot->TryLockSlot(engine::RaycastHit{}));
    EXPECT_TRUE(slot->Selected());
}

TEST(Slot, BuildRaisesTheCityBuildingAndHidesThePlainPieceKeepingItsHeight) {
    BoardWorld w;
    Slot* slot = w.MakeSlot({4, 0, 0});
    slot->TryRefreshSlot(PoolType::Building3, 3, true, nullptr);
    engine::GameObject* tower = w.store.CreateGameObject("Tower");
    // The slot stands at x = 4 and the tower at x = 0. A clone that kept its world place would get
    // a local x of -4, so the expected local x of 0 shows that it stands on the slot.
    tower->GetTransform()->SetLocalPosition({0, 0.25f, 0});
    tower->GetTransform()->SetLocalEulerAngles({0, 90, 0});

    slot->Build(*tower);
    engine::Transform* raised = slot->GetTransform()->Find("Tower(Clone)");
    ASSERT_NE(raised, nullptr);
    EXPECT_EQ(raised->LocalPosition(), glm::vec3(0, 0.25f, 0));
    EXPECT_NEAR(raised->LocalEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_FALSE(slot->Building->GetGameObject()->ActiveSelf());
    EXPECT_EQ(slot->Building->GetTransform()->Parent(), slot->GetTransform()) << "not handed back";
    // The level is still read as 3 because the hidden piece stays in the slot; a slot without one
    // would report 0.
    EXPECT_EQ(slot->GetBuildingLevel(), 3);
}

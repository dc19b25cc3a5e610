// The whole road of a tap on a built board: screen point, camera ray, the piece's collider, the event.
#include "game/camera/object_click_mgr.h"

#include "tap_rig.h"

#include "game/board/board_world.h"
#include "game/board/game_director.h"
#include "game/board/slot.h"
#include "puzzle/cfg/stage.h"

#include <gtest/gtest.h>

using namespace skyline;
using camera_testing::TapRig;

TEST(ObjectClickMgr, ATapOnABuiltBoardHitsThePieceOfTheSlotUnderThePointer) {
    board_testing::BoardWorld w;
    TapRig rig(w.world);
    engine::GameObject* root = engine::CreateGameObject("SlotRoot");
    root->GetTransform()->SetLocalEulerAngles({0, 20, 0}); // turned a little by a drag
    auto* director = engine::CreateGameObject("GameDirector")->AddComponent<GameDirector>();
    director->SetEnabled(false); // builds the board only: no stage set-up at the first frame
    director->_slotRoot = root->GetTransform();
    director->_soltTemplate = w.slotTemplate;
    director->_slotWidth = 1.1f;
    const cfg::Stage stage(1, "T", "N", "FFFFFF",
                           {cfg::DrectionTip(cfg::DirectionType::South, {0, 0, 0, 0})});
    ASSERT_EQ(director->CreateSlots(stage), 4);

    const auto tapCell = [&](int row, int column) -> engine::GameObject* {
        const Slot* slot = director->Slots().At(row, column);
        w.world.Tap(rig.ScreenOf(slot->GetTransform()->TransformPoint({0, 0.5f, 0})));
        return rig.LastHitObject();
    };
    Slot* target = director->Slots().At(2, 3);
    EXPECT_EQ(tapCell(2, 3), target->Building->GetGameObject());
    ASSERT_EQ(rig.hits.size(), 1u);
    EXPECT_TRUE(target->TryLockSlot(rig.hits.back()));
    EXPECT_TRUE(rig.hits.back().GetGameObject()->CompareTag(Building::Tag));

    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            EXPECT_EQ(tapCell(row, column), director->Slots().At(row, column)->Building->GetGameObject())
                << "cell [" << row << ", " << column << "]";
        }
    }
}

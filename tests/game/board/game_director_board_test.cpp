// Board construction: slots centred on the root with the empty piece, foundation and camera per
// board size, and the clue signs on the first slot each side's viewer meets.
#include "game/board/game_director.h"

#include "board_world.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "game/data/game_data_manager.h"
#include "puzzle/board_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace skyline;
using board_testing::BoardWorld;
using cfg::DirectionType;
using cfg::DrectionTip;

namespace {

// The clue lists are the one thing that varies between these stages, and they decide two things:
// the size of the board CreateSlots makes, and which signs CreatInfoBoard puts on it.
cfg::Stage StageOf(std::vector<DrectionTip> tips) {
    return cfg::Stage(7, "T", "N", "FFFFFF", std::move(tips));
}

// A single South list of n zeros gives an n by n board without signs, because the length of the
// list sets the size and a zero earns no sign. NoClues(4) therefore leads to sixteen slots.
cfg::Stage NoClues(int n) { return StageOf({DrectionTip(DirectionType::South, std::vector<int32_t>(n, 0))}); }

// The BoardWorld base is constructed before these members, so its templates are there when the
// constructor body hands them to the director. The director's fields must be set before a test
// calls CreateSlots.
struct DirectorWorld : BoardWorld {
    engine::GameObject* root = engine::CreateGameObject("SlotRoot");
    GameDirector* director = engine::CreateGameObject("GameDirector")->AddComponent<GameDirector>();

    explicit DirectorWorld(float slotWidth = 1.0f) {
        // A turned, moved root: everything is placed in its local frame.
        root->GetTransform()->SetLocalPosition({10, 0, 0});
        root->GetTransform()->SetLocalEulerAngles({0, 30, 0});
        director->_slotRoot = root->GetTransform();
        director->_soltTemplate = slotTemplate;
        director->_infoBoardTemplate = signTemplate;
        director->_slotWidth = slotWidth;
    }

    // Gives null where no slot was made, as after a failed CreateSlots. Local, Signs and SignCount
    // dereference the result unchecked, so they need a board whose slots exist.
    [[nodiscard]] Slot* At(int row, int column) const { return director->Slots().At(row, column); }
    [[nodiscard]] glm::vec3 Local(int row, int column) const {
        return At(row, column)->GetTransform()->LocalPosition();
    }

    // The signs under a slot, as "number@yaw".
    [[nodiscard]] std::vector<std::string> Signs(int row, int column) const {
        std::vector<std::string> found;
        for (engine::Transform* child : At(row, column)->GetTransform()->Children()) {
            // A slot also parents its building piece. That child has no InfoBoard and is passed
            // over here.
            if (auto* sign = child->GetGameObject()->GetComponent<InfoBoard>()) {
                // The yaw is read from where the sign's forward axis points, relative to its slot,
                // so the root's own 30 degree turn does not enter into it. A sign facing (-1, 0,
                // 0) gives atan2(-1, 0) = -90, which the wrap below turns into 270; 180 and -180
                // both end as 180.
                const glm::vec3 facing = child->LocalRotation() * glm::vec3(0, 0, 1);
                const long yaw = std::lround(glm::degrees(std::atan2(facing.x, facing.z)));
                found.push_back(sign->_text->Text() + "@" + std::to_string((yaw + 360) % 360));
            }
        }
        return found;
    }
    [[nodiscard]] int SignCount() const {
        int count = 0;
        for (int row = 0; row < director->Slots().Size(); ++row) {
            for (int column = 0; column < director->Slots().Size(); ++column) {
                count += static_cast<int>(Signs(row, column).size());
            }
        }
        return count;
    }
};

} // namespace

TEST(CreateSlots, LaysOutAFourByFourBoardRowAlongXColumnAlongZ) {
    DirectorWorld w;
    EXPECT_EQ(w.director->CreateSlots(NoClues(4)), 4);
    EXPECT_EQ(w.director->Slots().Size(), 4);
    // A slot's place is its index less the middle index, times the slot width. For four slots the
    // middle is 1.5, so [0, 0] lies at -1.5 on both axes and [1, 2] at x = -0.5, z = 0.5.
    EXPECT_EQ(w.Local(0, 0), glm::vec3(-1.5f, 0, -1.5f));
    EXPECT_EQ(w.Local(3, 3), glm::vec3(1.5f, 0, 1.5f));
    EXPECT_EQ(w.Local(1, 2), glm::vec3(-0.5f, 0, 0.5f));

    // Made row by row under the root, each holding the empty piece, none selected.
    const auto& children = w.root->GetTransform()->Children();
    ASSERT_EQ(children.size(), 16u);
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            Slot* slot = w.At(row, column);
            ASSERT_NE(slot, nullptr);
            // Children follow creation order, so slot [1, 2] has to be child 1 * 4 + 2 = 6.
            EXPECT_EQ(children[static_cast<size_t>(row * 4 + column)], slot->GetTransform());
            ASSERT_TRUE(slot->Building);
            EXPECT_EQ(slot->Building->PoolType, PoolType::Building0);
            EXPECT_EQ(slot->GetBuildingLevel(), 0);
            EXPECT_EQ(slot->Building->GetTransform()->Parent(), slot->GetTransform());
            EXPECT_FALSE(slot->Selected());
        }
    }
}

TEST(CreateSlots, LaysOutAFiveByFiveBoardAroundTheMiddleSlot) {
    DirectorWorld w(2.0f);
    EXPECT_EQ(w.director->CreateSlots(NoClues(5)), 5);
    // With five slots the middle index is a whole number, 2, so that slot lands exactly on the
    // root. At width 2, index 0 lies at (0 - 2) * 2 = -4 and index 4 at +4.
    EXPECT_EQ(w.Local(2, 2), glm::vec3(0.0f));
    EXPECT_EQ(w.Local(0, 4), glm::vec3(-4, 0, 4));
    EXPECT_EQ(w.Local(4, 0), glm::vec3(4, 0, -4));
}

TEST(CreateSlots, WithoutTheEmptyPiecesPoolTheSlotsStandEmpty) {
    DirectorWorld w;
    // The pools are emptied before any slot is made, so the request for an empty piece fails once
    // per slot: nine errors for a 3 x 3 board. The slots themselves must still be created.
    GameMgr::objectPoolMgr.Clear();
    engine::ScopedQuietLog quiet;
    engine::LogCapture log;
    EXPECT_EQ(w.director->CreateSlots(NoClues(3)), 3);
    EXPECT_EQ(log.CountContaining(engine::LogLevel::Error, "对象池未初始化: Building0"), 9);
    ASSERT_NE(w.At(1, 1), nullptr);
    EXPECT_FALSE(w.At(1, 1)->Building);
}

TEST(CreateSlots, AStageWithoutCluesOrASlotTemplateMakesNoSlots) {
    DirectorWorld w;
    // Without a clue list there is no length to take a size from, so the result is 0 and the root
    // stays bare. That also leaves it clean for the second half of the test.
    EXPECT_EQ(w.director->CreateSlots(StageOf({})), 0);
    EXPECT_EQ(w.root->GetTransform()->ChildCount(), 0);

    engine::ScopedQuietLog quiet;
    engine::LogCapture log;
    w.director->_soltTemplate = nullptr;
    // The size still comes from the clue list, so 3 is returned although nothing can be made. The
    // missing template is reported once, not once per cell, and the grid answers null.
    EXPECT_EQ(w.director->CreateSlots(NoClues(3)), 3);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_EQ(w.root->GetTransform()->ChildCount(), 0);
    EXPECT_EQ(w.At(0, 0), nullptr);
}

TEST(CreatInfoBoard, NorthCluesSitOnTheLastColumnTurnedHalfWay) {
    DirectorWorld w;
    const cfg::Stage stage = StageOf(
        {DrectionTip(DirectionType::South, {0, 0, 0, 0}), DrectionTip(DirectionType::North, {0, 2, 0, 1})});
    w.director->CreateSlots(stage);
    w.director->CreatInfoBoard(stage);
    // North clues run against the row order: clue k stands on row 3 - k. Clue 1, a 2, is found on
    // row 2, and clue 3, a 1, on row 0. The zeros of both lists add nothing, hence two signs in
    // total.
    EXPECT_EQ(w.Signs(2, 3), (std::vector<std::string>{"2@180"}));
    EXPECT_EQ(w.Signs(0, 3), (std::vector<std::string>{"1@180"}));
    EXPECT_EQ(w.SignCount(), 2);
}

TEST(CreatInfoBoard, EachSidesSignStandsOnTheBoardsOuterEdgeOfItsFirstSlot) {
    struct Case {
        DirectionType side;
        int k;
        int row, column;
        int yaw;           // degrees, 0..359
        glm::vec3 outward; // in the board root's frame
    };
    const Case cases[] = {
        {DirectionType::East, 1, 3, 1, 270, {1, 0, 0}},  {DirectionType::South, 0, 0, 0, 0, {0, 0, -1}},
        {DirectionType::South, 2, 2, 0, 0, {0, 0, -1}},  {DirectionType::West, 0, 0, 3, 90, {-1, 0, 0}},
        {DirectionType::North, 3, 0, 3, 180, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        DirectorWorld w;
        std::vector<int32_t> amount(4, 0);
        // One clue is non-zero, so a sign found on the expected slot can only come from the side
        // and index under test.
        amount[static_cast<size_t>(c.k)] = 3;
        const cfg::Stage stage = StageOf({DrectionTip(c.side, amount)});
        w.director->CreateSlots(stage);
        w.director->CreatInfoBoard(stage);
        const std::string label = cfg::ToString(c.side) + " " + std::to_string(c.k);
        ASSERT_EQ(w.Signs(c.row, c.column), (std::vector<std::string>{"3@" + std::to_string(c.yaw)}))
            << label;

        // Child 0 is the empty piece that CreateSlots put in, and the sign added afterwards is
        // child 1. Calling the two methods in another order would break this index.
        engine::Transform* face = w.At(c.row, c.column)->GetTransform()->GetChild(1)->Find("Face");
        // The root is moved and turned, so the face's world position is brought back into the
        // root's frame before it is compared with the slot's local position. For East the
        // difference must be +SignOffset on x and 0 on z.
        const glm::vec3 local = w.root->GetTransform()->InverseTransformPoint(face->Position());
        const glm::vec3 off = local - w.Local(c.row, c.column);
        EXPECT_NEAR(off.x, c.outward.x * board_testing::SignOffset, 1e-4f) << label;
        EXPECT_NEAR(off.z, c.outward.z * board_testing::SignOffset, 1e-4f) << label;
    }
}

TEST(CreatInfoBoard, OnlyNonZeroCluesOfTheFourSidesWithinTheBoardGetSigns) {
    DirectorWorld w;
    engine::ScopedQuietLog quiet;
    engine::LogCapture log;
    // The first list has three entries, which makes the board 3 x 3. Its zeros give no sign, the
    // side numbered 7 is passed over without a warning, and the four-entry West list is refused
    // with one.
    const cfg::Stage stage = StageOf({DrectionTip(DirectionType::East, {0, 0, 0}),
                                      DrectionTip(static_cast<DirectionType>(7), {1, 2, 3}),
                                      DrectionTip(DirectionType::West, {0, 0, 0, 2})});
    w.director->CreateSlots(stage);
    w.director->CreatInfoBoard(stage);
    EXPECT_EQ(w.SignCount(), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << "the West list is longer than the board";
}

TEST(AutoFixLayout, PlacesTheFoundationAndSetsTheCameraForTheBoardSize) {
    DirectorWorld w;
    engine::GameObject* foundation = w.store.CreateGameObject("Foundation4");
    foundation->GetTransform()->SetLocalPosition({0, -0.2f, 0});
    auto* manager = engine::CreateGameObject("GameDataManager")->AddComponent<GameDataManager>();
    // Size 4 is listed second, so a lookup that just took the first entry would fail. The entry
    // for size 5 has no foundation.
    manager->SetLayoutSettings({{5, nullptr, 50.0f}, {4, foundation, 42.0f}});
    auto* camera = engine::CreateGameObject("Camera")->AddComponent<engine::Camera>();
    w.director->_camera = camera;

    w.director->AutoFixLayout(4);
    engine::Transform* placed = w.root->GetTransform()->Find("Foundation4(Clone)");
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->LocalPosition(), glm::vec3(0, -0.2f, 0));
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 42.0f);

    engine::ScopedQuietLog quiet;
    engine::LogCapture log;
    // Size 6 has no entry and size 5 no foundation. Both must warn and change nothing: the camera
    // keeps 42 instead of taking the 50 listed for size 5, and no second foundation appears under
    // the root.
    w.director->AutoFixLayout(6);
    w.director->AutoFixLayout(5);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 42.0f);
    EXPECT_EQ(w.root->GetTransform()->ChildCount(), 1);
}

TEST(SlotGrid, TheRulesJudgeAndMarkRealSlots) {
    static_assert(puzzle::RuleGrid<SlotGrid>);
    DirectorWorld w;
    const cfg::Stage stage = NoClues(4);
    w.director->CreateSlots(stage);
    SlotGrid grid = w.director->Slots();
    // Three 2s clash with one another, while the 0 is an empty cell and takes no part. The same
    // number serves as pool type and as height.
    const int row0[] = {2, 0, 2, 2};
    for (int column = 0; column < 4; ++column) {
        Slot* slot = grid.At(0, column);
        slot->TryRefreshSlot(static_cast<PoolType>(row0[column]), row0[column], true, nullptr);
    }
    EXPECT_FALSE(puzzle::CheckUniqueOnLine(grid, stage));
    EXPECT_TRUE(grid.At(0, 0)->Building->Warning);
    EXPECT_FALSE(grid.At(0, 1)->Building->Warning);
    EXPECT_TRUE(grid.At(0, 2)->Building->Warning);
    EXPECT_TRUE(grid.At(0, 3)->Building->Warning);

    // The one left behind loses its mark.
    grid.At(0, 2)->TryRefreshSlot(PoolType::Building0, 0, true, nullptr);
    // Row 0 now reads 2, 0, 0, 1. No height repeats, so the check passes and also has to take back
    // the warning it set on [0, 0] earlier.
    grid.At(0, 3)->TryRefreshSlot(PoolType::Building1, 1, true, nullptr);
    EXPECT_TRUE(puzzle::CheckUniqueOnLine(grid, stage));
    EXPECT_FALSE(grid.At(0, 0)->Building->Warning);
    EXPECT_EQ(grid.Height(9, 9), 0) << "outside the board reads empty";
}

// The text forms of the stage records.
#include "puzzle/cfg/drection_tip.h"
#include "puzzle/cfg/stage.h"

#include <gtest/gtest.h>

namespace {

using cfg::DirectionType;

// Each field is followed by a comma, the last one too, while the amounts have commas only between
// them. An empty list prints as [].
TEST(TextForms, ClueListShowsSideNameAndAmounts) {
    EXPECT_EQ(cfg::DrectionTip(DirectionType::West, {1, 0, 3}).ToString(),
              "{ Direction:West,Amount:[1,0,3],}");
    EXPECT_EQ(cfg::DrectionTip(DirectionType::South, {}).ToString(), "{ Direction:South,Amount:[],}");
}

// An enum can hold a number without a name, and the reader lets such numbers through, so the text
// form has to cope with them, negative ones included.
TEST(TextForms, SideOutsideTheFourShowsItsNumber) {
    EXPECT_EQ(cfg::DrectionTip(static_cast<DirectionType>(7), {2}).ToString(), "{ Direction:7,Amount:[2],}");
    EXPECT_EQ(cfg::DrectionTip(static_cast<DirectionType>(-1), {}).ToString(), "{ Direction:-1,Amount:[],}");
}

// The clue lists appear in their own text form, joined by a comma without a space. Empty texts
// leave nothing between the colon and the comma.
TEST(TextForms, StageShowsFieldsAndEachClueList) {
    const cfg::Stage stage(
        4, "Candy", "Sugar Street", "A0C8FF",
        {cfg::DrectionTip(DirectionType::East, {1, 2}), cfg::DrectionTip(DirectionType::North, {0})});
    EXPECT_EQ(stage.ToString(), "{ Id:4,Theme:Candy,Name:Sugar Street,SkyColor:A0C8FF,DrectionTips:[{ "
                                "Direction:East,Amount:[1,2],},{ Direction:North,Amount:[0],}],}");
    EXPECT_EQ(cfg::Stage(-1, "", "", "", {}).ToString(), "{ Id:-1,Theme:,Name:,SkyColor:,DrectionTips:[],}");
}

} // namespace

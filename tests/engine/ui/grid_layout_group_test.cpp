#include "engine/backend/headless/headless_world.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/ui_scene.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;
using namespace ui_scene;

namespace {

// A grid of 100 x 100 cells 10 apart, its rectangle `size` pixels centred on (540, 1000).
struct Grid {
    HeadlessWorld world{1080, 2340};
    Canvas* canvas = MakeCanvas();
    RectTransform* root;
    GridLayoutGroup* layout;
    std::vector<RectTransform*> cells;

    Grid(glm::vec2 size, int count, TextAnchor alignment = TextAnchor::MiddleCenter) {
        root = Place(CreateGameObject("grid", canvas->GetTransform()), {540, 1000}, size);
        layout = root->GetGameObject()->AddComponent<GridLayoutGroup>();
        layout->SetCellSize({100, 100});
        layout->SetSpacing({10, 10});
        layout->SetChildAlignment(alignment);
        for (int i = 0; i < count; ++i) {
            cells.push_back(Place(CreateGameObject("cell", root->GetTransform()), {0, 0}, {30, 70}));
        }
    }
};

// Bottom-left corner of a cell in screen pixels.
glm::vec2 Corner(const RectTransform& rt) { return rt.GetWorldCorners()[0]; }

} // namespace

TEST(GridLayoutGroup, TheWidthDecidesTheColumnsAndAShortLastRowIsCentred) {
    struct Case {
        const char* shape;
        glm::vec2 size;
        int count;
        std::vector<glm::vec2> corners;
    };
    const Case cases[] = {
        // 430 wide holds four cells of 100 with three gaps of 10: one row, centred.
        {"a row", {430, 120}, 4, {{325, 950}, {435, 950}, {545, 950}, {655, 950}}},
        // 230 wide holds two: two rows, the block of 210 centred on y 1000.
        {"a column of two", {230, 400}, 4, {{435, 1005}, {545, 1005}, {435, 895}, {545, 895}}},
        // Three cells in rows of two: the last one alone, centred under the pair.
        {"a short last row", {230, 400}, 3, {{435, 1005}, {545, 1005}, {490, 895}}},
        // Narrower than a cell still gives one to a row.
        {"too narrow", {50, 400}, 2, {{490, 1005}, {490, 895}}},
    };
    for (const Case& c : cases) {
        Grid g(c.size, c.count);
        g.layout->Rebuild();
        for (std::size_t i = 0; i < c.corners.size(); ++i) {
            EXPECT_EQ(Corner(*g.cells[i]), c.corners[i]) << c.shape << ", cell " << i;
            EXPECT_EQ(g.cells[i]->GetRect().Size(), glm::vec2(100, 100)) << c.shape << ": sized to the cell";
        }
    }
}

TEST(GridLayoutGroup, PaddingAlignmentAndInactiveChildren) {
    Grid g({430, 300}, 4, TextAnchor::UpperLeft);
    g.layout->SetPadding({20, 0, 30, 0});
    g.cells[1]->GetGameObject()->SetActive(false);
    g.layout->Rebuild();
    // Content from x 325 + 20, top at 1150 - 30; 410 wide fits three, which the three active take.
    EXPECT_EQ(Corner(*g.cells[0]), glm::vec2(345, 1020));
    EXPECT_EQ(Corner(*g.cells[2]), glm::vec2(455, 1020));
    EXPECT_EQ(Corner(*g.cells[3]), glm::vec2(565, 1020));
    EXPECT_EQ(g.layout->ColumnsThatFit(), 3);
}

TEST(GridLayoutGroup, TheUiRearrangesItWhenItsRectangleChanges) {
    Grid g({430, 400}, 4);
    std::vector<int> clicked;
    for (std::size_t i = 0; i < g.cells.size(); ++i) {
        auto* button = g.cells[i]->GetGameObject()->AddComponent<Button>();
        g.cells[i]->GetGameObject()->AddComponent<Image>();
        button->OnClick().Add([&clicked, i] { clicked.push_back(static_cast<int>(i)); });
    }
    g.world.Tap({700, 1000}); // the fourth of a row spanning 325..755
    g.root->SetSizeDelta({230, 400});
    g.world.Step();
    g.world.Tap({600, 950}); // the fourth again, now under the second: 545..645, 895..995
    EXPECT_EQ(clicked, (std::vector<int>{3, 3}));
}

TEST(GridLayoutGroup, ShrinkToFitScalesCellsThatWouldOverflowAndPicksTheColumnsThatLeaveThemLargest) {
    struct Case {
        const char* shape;
        glm::vec2 size;
        int count;
        float scale;
        std::vector<glm::vec2> corners;
    };
    const Case cases[] = {
        // Room for all: nothing shrinks.
        {"a row with room", {430, 120}, 4, 1.0f, {{325, 950}, {435, 950}, {545, 950}, {655, 950}}},
        // Five in 430 x 120: a row of five at (430 - 40) / 500 = 0.78 beats two rows at 0.5.
        {"one more than the row holds",
         {430, 120},
         5,
         0.78f,
         {{325, 961}, {413, 961}, {501, 961}, {589, 961}, {677, 961}}},
        // Seven in a column 210 wide and 320 high: pairs in four rows at (320 - 30) / 400 = 0.725.
        {"a column of pairs", {210, 320}, 7, 0.725f, {{462.5f, 1087.5f}, {545, 1087.5f}}},
    };
    for (const Case& c : cases) {
        Grid g(c.size, c.count);
        g.layout->SetShrinkToFit(true);
        g.layout->Rebuild();
        for (std::size_t i = 0; i < c.corners.size(); ++i) {
            const glm::vec2 corner = Corner(*g.cells[i]);
            EXPECT_NEAR(corner.x, c.corners[i].x, 0.01f) << c.shape << ", cell " << i;
            EXPECT_NEAR(corner.y, c.corners[i].y, 0.01f) << c.shape << ", cell " << i;
            EXPECT_FLOAT_EQ(g.cells[i]->LocalScale().x, c.scale) << c.shape;
        }
    }
}

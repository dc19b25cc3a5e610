/*
 * Checks where a horizontal layout group puts its children. Each test fills a Row, has it laid out
 * by Rebuild or, in the last test, by the world itself, and compares positions on the screen,
 * whose y axis points up.
 */
#include "engine/backend/headless/headless_world.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/ui_scene.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace ui_scene;

namespace {

// The row is centred on (540, 200), so it spans x 40 to 1040 and y 100 to 300. The expected
// numbers below are counted from these edges.
struct Row {
    HeadlessWorld world{1080, 2340};
    Canvas* canvas = MakeCanvas();
    RectTransform* root = Place(CreateGameObject("row", canvas->GetTransform()), {540, 200}, {1000, 200});
    HorizontalLayoutGroup* layout = root->GetGameObject()->AddComponent<HorizontalLayoutGroup>();

    // The position given here doesn't matter, since the layout replaces it; the size is kept.
    RectTransform* Add(glm::vec2 size) {
        return Place(CreateGameObject("item", root->GetTransform()), {0, 0}, size);
    }
};

// Left and bottom edges of a child in screen pixels.
glm::vec2 Corner(const RectTransform& rt) { return rt.GetWorldCorners()[0]; }

} // namespace

TEST(HorizontalLayoutGroup, CentredRowWithSpacing) {
    Row r;
    r.layout->SetSpacing(10);
    r.layout->SetChildAlignment(TextAnchor::MiddleCenter);
    RectTransform* a = r.Add({100, 100});
    RectTransform* b = r.Add({200, 50});
    RectTransform* c = r.Add({100, 100});
    r.layout->Rebuild();
    // 420 wide in a 1000-wide row from x 40: starts at 40 + 290.
    EXPECT_EQ(Corner(*a), glm::vec2(330, 150));
    // The x is 330 + 100 + 10, and the 50 high item is centred on y 200, so its bottom is at 175.
    EXPECT_EQ(Corner(*b), glm::vec2(440, 175));
    EXPECT_EQ(Corner(*c), glm::vec2(650, 150));
    EXPECT_EQ(b->GetRect().Size(), glm::vec2(200, 50));
}

TEST(HorizontalLayoutGroup, PaddingAndCornerAlignments) {
    struct Case {
        TextAnchor alignment;
        glm::vec2 first;
    };
    // The expected sums show the padding order: left 20, right 30, top 5, bottom 15. The two items
    // with their spacing are 210 wide.
    const Case cases[] = {
        {TextAnchor::UpperLeft, {40 + 20, 300 - 5 - 100}},
        {TextAnchor::LowerLeft, {40 + 20, 100 + 15}},
        {TextAnchor::LowerRight, {1040 - 30 - 210, 100 + 15}},
    };
    for (const Case& c : cases) {
        Row r;
        r.layout->SetPadding({20, 30, 5, 15});
        r.layout->SetSpacing(10);
        r.layout->SetChildAlignment(c.alignment);
        RectTransform* first = r.Add({100, 100});
        r.Add({100, 100});
        r.layout->Rebuild();
        EXPECT_EQ(Corner(*first), c.first) << static_cast<int>(c.alignment);
    }
}

TEST(HorizontalLayoutGroup, InactiveChildrenTakeNoPlace) {
    Row r;
    RectTransform* a = r.Add({100, 100});
    RectTransform* hidden = r.Add({100, 100});
    RectTransform* c = r.Add({100, 100});
    hidden->GetGameObject()->SetActive(false);
    r.layout->Rebuild();
    // With a place kept for the hidden item, the distance would be 200.
    EXPECT_EQ(Corner(*c).x - Corner(*a).x, 100.0f);
}

TEST(HorizontalLayoutGroup, ButtonsMadeInAFrameAreInPlaceForTheNextTap) {
    Row r;
    r.layout->SetChildAlignment(TextAnchor::MiddleCenter);
    r.world.Step();
    std::vector<int> clicked;
    for (int level = 0; level <= 4; ++level) {
        // All five start at the same spot, and neither Rebuild nor Step follows, so the tap itself
        // must find them laid out.
        Button* button = MakeButton(r.root, "level", {0, 0}, {100, 100});
        button->OnClick().Add([&clicked, level] { clicked.push_back(level); });
    }
    // Five 100-wide buttons centred on x 540: level 0 spans 290..390, level 3 590..690.
    r.world.Tap({640, 200});
    r.world.Tap({300, 200});
    EXPECT_EQ(clicked, (std::vector<int>{3, 0}));
}

/*
 * Checks where UI rectangles land on the screen, given their anchors, pivot, size, scale and
 * rotation, and that a change to any parent or to the screen shows in the next read. Each test
 * builds a canvas in a headless world, sets layout values and compares the resulting corners in
 * screen pixels, with y growing upwards. No test steps a frame, so the values must be worked out
 * when they are read or set. The expected numbers can all be derived by hand from the parent's
 * rectangle.
 */
#include "engine/backend/headless/headless_world.h"
#include "engine/core/instantiate.h"
#include "engine/input/screen.h"
#include "engine/ui/ui_scene.h"

#include <gtest/gtest.h>

#include <array>

using namespace engine;
using namespace ui_scene;

namespace {

using Corners = std::array<glm::vec2, 4>;

// Corners run bottom-left, top-left, top-right, bottom-right in the rectangle's own terms, so
// after a rotation the first need not be the lowest on the screen. The tolerance absorbs float
// rounding from the transforms.
void ExpectCorners(const RectTransform& rt, const Corners& expected) {
    const Corners got = rt.GetWorldCorners();
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(got[i].x, expected[i].x, 1e-3f) << "corner " << i;
        EXPECT_NEAR(got[i].y, expected[i].y, 1e-3f) << "corner " << i;
    }
}

// Sets no layout values: callers choose the anchors, pivot and size that their expected corners
// depend on.
RectTransform* Child(Component* parent, const char* name = "child") {
    return RequireRectTransform(*CreateGameObject(name, parent->GetTransform()));
}

} // namespace

TEST(RectTransform, RootCanvasCoversTheScreenAndFollowsItsSize) {
    HeadlessWorld world(1080, 2340);
    RectTransform* canvas = RequireRectTransform(*MakeCanvas()->GetGameObject());
    canvas->SetSizeDelta({5, 5}); // driven by the canvas: ignored
    EXPECT_EQ(canvas->SizeDelta(), glm::vec2(1080, 2340));
    ExpectCorners(*canvas, {{{0, 0}, {0, 2340}, {1080, 2340}, {1080, 0}}});
    Screen::SetSize(540, 1170);
    EXPECT_EQ(canvas->SizeDelta(), glm::vec2(540, 1170));
    // The position follows too: half of 540 x 1170, the middle of the resized screen.
    EXPECT_EQ(canvas->AnchoredPosition(), glm::vec2(270, 585));
    ExpectCorners(*canvas, {{{0, 0}, {0, 1170}, {540, 1170}, {540, 0}}});
}

TEST(RectTransform, PointAnchorsPlaceThePivotFromTheAnchorPoint) {
    HeadlessWorld world(1000, 2000);
    Canvas* canvas = MakeCanvas();
    struct Case {
        glm::vec2 anchor, pivot, position, size;
        Corners corners;
    };
    const Case cases[] = {
        // centre anchor, centre pivot: a 100 x 50 box around the screen's middle, moved right 10
        {{0.5f, 0.5f},
         {0.5f, 0.5f},
         {10, 0},
         {100, 50},
         {{{460, 975}, {460, 1025}, {560, 1025}, {560, 975}}}},
        // top-right anchor, top-right pivot, moved in by 20: hangs from the corner
        {{1, 1}, {1, 1}, {-20, -20}, {100, 50}, {{{880, 1930}, {880, 1980}, {980, 1980}, {980, 1930}}}},
        // bottom-left anchor, bottom-left pivot: the box starts at the position itself
        {{0, 0}, {0, 0}, {30, 40}, {10, 20}, {{{30, 40}, {30, 60}, {40, 60}, {40, 40}}}},
    };
    for (const Case& c : cases) {
        RectTransform* rt = Child(canvas);
        // Equal minimum and maximum anchors make a single point, so the size delta is the whole
        // size. In the first case the anchor is at (500, 1000) and the pivot lands at (510, 1000);
        // half of 100 x 50 either way gives x 460 to 560 and y 975 to 1025.
        rt->SetAnchorMin(c.anchor);
        rt->SetAnchorMax(c.anchor);
        rt->SetPivot(c.pivot);
        rt->SetAnchoredPosition(c.position);
        rt->SetSizeDelta(c.size);
        EXPECT_EQ(rt->GetRect().Size(), c.size);
        ExpectCorners(*rt, c.corners);
    }
}

TEST(RectTransform, StretchedAnchorsFollowTheParentsSize) {
    HeadlessWorld world(1080, 2340);
    Canvas* canvas = MakeCanvas();
    RectTransform* panel = Place(CreateGameObject("panel", canvas->GetTransform()), {540, 1170}, {400, 300});
    RectTransform* fill = Child(panel->GetGameObject()->GetComponent<RectTransform>());
    fill->SetAnchorMin({0, 0});
    fill->SetAnchorMax({1, 1});
    fill->SetSizeDelta({-20, -20}); // a 10-pixel margin all round
    EXPECT_EQ(fill->GetRect().Size(), glm::vec2(380, 280));

    // The panel now spans x 240 to 840 and y 1120 to 1220. The fill is read again without a step
    // and must keep its 10-pixel margin: x 250 to 830, y 1130 to 1210.
    panel->SetSizeDelta({600, 100});
    EXPECT_EQ(fill->GetRect().Size(), glm::vec2(580, 80));
    ExpectCorners(*fill, {{{250, 1130}, {250, 1210}, {830, 1210}, {830, 1130}}});

    // A top strip: stretched across, pinned to the top, 40 high.
    RectTransform* strip = Child(panel);
    // The anchors span the full width but no height, so a width delta of 0 means all 600 pixels
    // while the 40 is the height itself. With the pivot on the top edge, the strip hangs from y
    // 1220 down to 1180.
    strip->SetAnchorMin({0, 1});
    strip->SetAnchorMax({1, 1});
    strip->SetPivot({0.5f, 1});
    strip->SetSizeDelta({0, 40});
    ExpectCorners(*strip, {{{240, 1180}, {240, 1220}, {840, 1220}, {840, 1180}}});
}

TEST(RectTransform, ScaleAndRotationTurnAboutThePivot) {
    HeadlessWorld world(1080, 2340);
    Canvas* canvas = MakeCanvas();
    RectTransform* rt = Place(CreateGameObject("box", canvas->GetTransform()), {500, 500}, {100, 40});
    rt->SetLocalScale({2, 2, 1});
    ExpectCorners(*rt, {{{400, 460}, {400, 540}, {600, 540}, {600, 460}}});
    // Inside only because of the scale: unscaled, the right edge would be at x 550.
    EXPECT_TRUE(rt->ContainsScreenPoint({590, 530}));
    EXPECT_FALSE(rt->ContainsScreenPoint({610, 500}));

    rt->SetLocalScale({1, 1, 1});
    rt->GetTransform()->SetLocalEulerAngles({0, 0, 90});
    // Standing on end: 40 wide, 100 high.
    EXPECT_TRUE(rt->ContainsScreenPoint({500, 545}));
    // Inside the box before the turn, when it reached x 550; now it covers only 480 to 520.
    EXPECT_FALSE(rt->ContainsScreenPoint({545, 500}));
    const Rect bounds = rt->GetScreenBounds();
    EXPECT_NEAR(bounds.x, 480, 1e-3f);
    EXPECT_NEAR(bounds.y, 450, 1e-3f);
    EXPECT_NEAR(bounds.width, 40, 1e-3f);
    EXPECT_NEAR(bounds.height, 100, 1e-3f);

    // Children are placed inside the turned and scaled parent.
    RectTransform* child = Place(CreateGameObject("c", rt->GetTransform()), {0, 0}, {10, 10});
    // Moving the anchors keeps the zero offset, so the child's centre goes to that corner. Its own
    // bottom-left, (-5, -5) from the centre, turns to (5, -5) and lands at (485, 545), the lower
    // right on the screen.
    child->SetAnchorMin({1, 1});
    child->SetAnchorMax({1, 1});
    // Around the parent's top-right corner, which the turn has carried to (480, 550).
    ExpectCorners(*child, {{{485, 545}, {475, 545}, {475, 555}, {485, 555}}});
}

TEST(RectTransform, ScaledToNothingCoversNoPoint) {
    HeadlessWorld world(1080, 2340);
    Canvas* canvas = MakeCanvas();
    RectTransform* rt = Place(CreateGameObject("box", canvas->GetTransform()), {500, 500}, {100, 100});
    // With no width left, not even the pivot point counts as covered.
    rt->SetLocalScale({0, 1, 1});
    EXPECT_FALSE(rt->ContainsScreenPoint({500, 500}));
    // Depth scale plays no part on the screen.
    rt->SetLocalScale({1, 1, 0});
    EXPECT_TRUE(rt->ContainsScreenPoint({500, 500}));
}

TEST(RectTransform, MeasuredRectFollowsASizeChangeAtOnce) {
    // A panel fitted to a safe area: size, measure, scale, size again, all in one frame.
    HeadlessWorld world(1080, 2340);
    Screen::SetSafeArea({0, 0, 1080, 2000});
    Canvas* canvas = MakeCanvas();
    RectTransform* panel = Place(CreateGameObject("panel", canvas->GetTransform()), {540, 1170}, {1, 1});
    panel->SetSizeDelta({1080, 2340});
    const Rect safe = Screen::SafeArea();
    // The smaller ratio wins: 1080 / 1080 = 1 against 2000 / 2340, about 0.855. Had GetRect still
    // reported the 1 x 1 of the placement, the scale would come out as 1080.
    const float scale = std::min(safe.width / panel->GetRect().width, safe.height / panel->GetRect().height);
    panel->SetLocalScale({scale, scale, 1});
    // Dividing by the scale cancels it on screen: the rectangle measures about 1263.6 x 2340 in
    // its own units, and its corners span the safe area's 1080 x 2000.
    panel->SetSizeDelta(safe.Size() / scale);
    EXPECT_NEAR(panel->GetRect().width, 1263.6f, 0.01f);
    const auto corners = panel->GetWorldCorners();
    EXPECT_NEAR(corners[2].x - corners[0].x, 1080.0f, 0.01f);
    EXPECT_NEAR(corners[2].y - corners[0].y, 2000.0f, 0.01f);
}

TEST(RectTransform, InstantiateCopiesTheLayout) {
    HeadlessWorld world(1080, 2340);
    Canvas* canvas = MakeCanvas();
    RectTransform* original = Place(CreateGameObject("box", canvas->GetTransform()), {100, 200}, {30, 40});
    // Differs from the centred pivot used in placing, so a copy that fell back to the centre would
    // be noticed.
    original->SetPivot({0, 1});
    auto* copy = Instantiate(*original, canvas->GetTransform());
    EXPECT_EQ(copy->Pivot(), glm::vec2(0, 1));
    // Both share a parent, so equal layout values must give exactly equal corners, with no
    // tolerance needed.
    EXPECT_EQ(copy->GetWorldCorners(), original->GetWorldCorners());
}

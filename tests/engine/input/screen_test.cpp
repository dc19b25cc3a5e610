/*
 * Checks how the screen reports its size and safe area, and how rectangles are clipped. The screen
 * tests build a headless world of 1080 by 2340, which supplies the starting size, and then go
 * through static Screen calls. The table at the end exercises the clipping arithmetic by itself,
 * with no world.
 */
#include "engine/backend/headless/headless_world.h"
#include "engine/core/log.h"
#include "engine/input/screen.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

using namespace engine;

TEST(Screen, SafeAreaIsTheWholeScreenUntilSet) {
    HeadlessWorld world(1080, 2340);
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 1080, 2340}));
    Screen::SetSafeArea({0, 100, 1080, 2140});
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 100, 1080, 2140}));
    Screen::ClearSafeArea();
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 1080, 2340}));
}

TEST(Screen, SafeAreaIsClippedToAScreenThatShrinks) {
    HeadlessWorld world(1080, 2340);
    Screen::SetSafeArea({40, 100, 1000, 2140});
    Screen::SetSize(540, 1170);
    // The area reached x = 1040 and y = 2240. Cut at 540 and 1170 it keeps its corner and becomes
    // 500 by 1070.
    EXPECT_EQ(Screen::SafeArea(), (Rect{40, 100, 500, 1070}));
}

TEST(Screen, SafeAreaOffTheScreenFallsBackToTheWholeScreenWithOneWarning) {
    LogCapture log;
    ScopedQuietLog quiet;
    HeadlessWorld world(1080, 2340);
    Screen::SetSafeArea({2000, 3000, 100, 100});
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 1080, 2340}));
    // The second read shows that the fallback repeats while the warning does not.
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 1080, 2340}));
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "off the 1080x2340 screen"), 1);
}

TEST(Screen, RefusesSafeAreasWithoutAPositiveSizeAndKeepsThePreviousOne) {
    LogCapture log;
    ScopedQuietLog quiet;
    HeadlessWorld world(1080, 2340);
    Screen::SetSafeArea({0, 100, 1080, 2140});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A NaN position is refused with the same warning as a bad size, hence three warnings below.
    for (Rect bad : {Rect{0, 0, 0, 100}, Rect{0, 0, 100, -5}, Rect{nan, 0, 100, 100}}) {
        Screen::SetSafeArea(bad);
    }
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 100, 1080, 2140}));
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "positive width and height"), 3);
}

TEST(Screen, ANonPositiveSizeKeepsTheLastSize) {
    HeadlessWorld world(1080, 2340);
    Screen::SetSize(0, 0);
    EXPECT_EQ(Screen::Width(), 1080);
    EXPECT_EQ(Screen::Height(), 2340);
}

TEST(Rect, ClipKeepsWhatLiesInsideTheBoundsAndRefusesTheRest) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const Rect bounds{0, 0, 100, 50};
    struct Case {
        const char* name;
        Rect rect;
        std::optional<Rect> clipped;
    };
    // An empty optional means no overlap. In the corner case x runs from -10 to 20 and y from 40
    // to 70, so 0 to 20 by 40 to 50 remains. Touching an edge leaves zero width and counts as
    // outside.
    const Case cases[] = {
        {"inside", {10, 10, 20, 20}, Rect{10, 10, 20, 20}},
        {"reaching past a corner", {-10, 40, 30, 30}, Rect{0, 40, 20, 10}},
        {"covering the bounds", {-5, -5, 200, 200}, bounds},
        {"endless width", {20, 0, inf, 10}, Rect{20, 0, 80, 10}},
        {"touching an edge", {100, 0, 10, 10}, std::nullopt},
        {"wholly outside", {-30, -30, 10, 10}, std::nullopt},
        {"negative width", {50, 10, -20, 10}, std::nullopt},
        {"NaN x", {nan, 0, 10, 10}, std::nullopt},
        {"NaN y", {0, nan, 10, 10}, std::nullopt},
        {"NaN width", {0, 0, nan, 10}, std::nullopt},
        {"NaN height", {0, 0, 10, nan}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Clip(c.rect, bounds), c.clipped);
    }
}

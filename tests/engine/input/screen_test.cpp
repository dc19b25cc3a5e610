#include "engine/backend/headless/headless_world.h"
#include "engine/core/log.h"
#include "engine/input/screen.h"

#include <gtest/gtest.h>

#include <limits>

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
    EXPECT_EQ(Screen::SafeArea(), (Rect{40, 100, 500, 1070}));
}

TEST(Screen, SafeAreaOffTheScreenFallsBackToTheWholeScreenWithOneWarning) {
    LogCapture log;
    ScopedQuietLog quiet;
    HeadlessWorld world(1080, 2340);
    Screen::SetSafeArea({2000, 3000, 100, 100});
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 1080, 2340}));
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 1080, 2340}));
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "off the 1080x2340 screen"), 1);
}

TEST(Screen, RefusesSafeAreasWithoutAPositiveSizeAndKeepsThePreviousOne) {
    LogCapture log;
    ScopedQuietLog quiet;
    HeadlessWorld world(1080, 2340);
    Screen::SetSafeArea({0, 100, 1080, 2140});
    const float nan = std::numeric_limits<float>::quiet_NaN();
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

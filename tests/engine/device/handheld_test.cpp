/*
 * Checks that vibrations are counted and logged with or without a vibrator callback, which is run
 * only while it is set.
 */
#include "engine/core/log.h"
#include "engine/device/handheld.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Handheld, VibrationIsCountedLoggedAndHandedToTheBackend) {
    LogCapture log;
    ScopedQuietLog quiet;
    int served = 0;
    Handheld::SetVibrator([&] { ++served; });
    const int before = Handheld::VibrationCount();
    Handheld::Vibrate();
    Handheld::Vibrate();
    // The callback refers to a local, so it must be removed before the test returns.
    Handheld::SetVibrator(nullptr);
    Handheld::Vibrate();
    EXPECT_EQ(Handheld::VibrationCount(), before + 3);
    EXPECT_EQ(served, 2);
    EXPECT_EQ(log.CountContaining(LogLevel::Info, "DEVICE: vibrate"), 3);
}

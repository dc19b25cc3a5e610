// A window larger than SDL or the GL driver can hold is refused with one error, instead of failing
// later in the driver or in a read-back of that size.
#include "engine/backend/window/gl_window.h"

#include "engine/core/log.h"

#include <gtest/gtest.h>

namespace engine::window {
namespace {

TEST(GlWindow, AFrameWiderThanCanBeDrawnIsRefusedWithOneError) {
    LogCapture log;
    ScopedQuietLog quiet;
    WindowOptions options;
    options.width = 40000; // beyond every driver's renderbuffer limit, yet few pixels in all
    options.height = 16;
    EXPECT_EQ(GlWindow::Open(options), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "WINDOW: "), 1);

    options.width = 160;
    EXPECT_NE(GlWindow::Open(options), nullptr) << "a window that fits still opens";
}

} // namespace
} // namespace engine::window

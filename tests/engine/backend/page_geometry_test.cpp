// The browser page's CSS pixels carried to the runtime's screen: buffer size, pointer, safe area.
#include "engine/backend/web/page_geometry.h"

#include <gtest/gtest.h>

namespace engine::web {
namespace {

TEST(PageGeometry, BufferFollowsTheDevicePixelRatioUpToTwo) {
    EXPECT_EQ(DrawingBufferSize({390.4, 844.2}, 2.0), glm::ivec2(781, 1688));
    EXPECT_EQ(DrawingBufferSize({390, 844}, 1.5), glm::ivec2(585, 1266));
    // A denser screen is drawn at ratio 2 and scaled up by the page.
    EXPECT_EQ(DrawingBufferSize({390, 844}, 3.0), glm::ivec2(780, 1688));
    // A page that reports no ratio, or a hidden canvas, still gets a buffer to draw in.
    EXPECT_EQ(DrawingBufferSize({400, 800}, 0.0), glm::ivec2(400, 800));
    EXPECT_EQ(DrawingBufferSize({0, 0}, 2.0), glm::ivec2(1, 1));
}

TEST(PageGeometry, PointerIsInDevicePixelsFromTheBottomLeft) {
    const glm::ivec2 screen(1170, 2532);
    EXPECT_EQ(CanvasPointToScreen({0, 0}, {390, 844}, screen), glm::vec2(0, 2532));
    EXPECT_EQ(CanvasPointToScreen({390, 844}, {390, 844}, screen), glm::vec2(1170, 0));
    EXPECT_EQ(CanvasPointToScreen({100, 200}, {390, 844}, screen), glm::vec2(300, 2532 - 600));
}

TEST(PageGeometry, SafeAreaLeavesOutTheNotchAndTheHomeBar) {
    // A notched phone in portrait: 47 CSS pixels on top, 34 at the bottom, at ratio 3.
    const auto area = SafeAreaFromInsets({47, 0, 34, 0}, {390, 844}, {1170, 2532});
    ASSERT_TRUE(area);
    EXPECT_EQ(*area, (Rect{0, 102, 1170, 2532 - 141 - 102}));

    EXPECT_FALSE(SafeAreaFromInsets({0, 0, 0, 0}, {390, 844}, {1170, 2532})) << "no notch: the whole screen";
    EXPECT_FALSE(SafeAreaFromInsets({500, 0, 400, 0}, {390, 844}, {1170, 2532})) << "nothing would be left";
    const auto odd = SafeAreaFromInsets({-5, 0, std::nan(""), 10}, {390, 844}, {1170, 2532});
    ASSERT_TRUE(odd);
    EXPECT_EQ(*odd, (Rect{30, 0, 1140, 2532}));
}

} // namespace
} // namespace engine::web

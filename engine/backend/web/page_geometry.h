// Where the page's CSS pixels fall on the canvas's drawing buffer. The page measures in CSS pixels
// from the top-left; the runtime's screen is the canvas's device pixels from the bottom-left. Kept
// free of the browser so it can be checked anywhere.
#pragma once

#include "engine/input/screen.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine::web {

// The most device pixels a CSS pixel is drawn with. A phone at ratio 3 would cost 2.25 times the
// pixels of ratio 2 for detail too fine to see at arm's length; its page is drawn at 2 and scaled up.
inline constexpr double kMaxDrawnPixelRatio = 2.0;

// The canvas's drawing buffer for its CSS size: sharp on a phone's dense screen (at the device
// pixel ratio, up to kMaxDrawnPixelRatio), at least one pixel.
[[nodiscard]] inline glm::ivec2 DrawingBufferSize(glm::dvec2 cssSize, double devicePixelRatio) {
    const double ratio = devicePixelRatio > 0.0 && std::isfinite(devicePixelRatio)
                             ? std::min(devicePixelRatio, kMaxDrawnPixelRatio)
                             : 1.0;
    return glm::max(glm::ivec2(static_cast<int>(std::lround(cssSize.x * ratio)),
                               static_cast<int>(std::lround(cssSize.y * ratio))),
                    glm::ivec2(1));
}

// A pointer at `cssPoint` relative to the canvas's top-left corner, on a canvas `cssSize` big
// whose buffer is `screen` pixels.
[[nodiscard]] inline glm::vec2 CanvasPointToScreen(glm::dvec2 cssPoint, glm::dvec2 cssSize,
                                                   glm::ivec2 screen) {
    const glm::dvec2 scale = glm::dvec2(screen) / glm::max(cssSize, glm::dvec2(1e-6));
    return {static_cast<float>(cssPoint.x * scale.x), static_cast<float>(screen.y - cssPoint.y * scale.y)};
}

struct CssInsets {
    double top = 0, right = 0, bottom = 0, left = 0; // CSS pixels, as env(safe-area-inset-*) gives them
};

// The safe area for the page's insets, or nothing when the whole screen is safe (no notch). Insets
// that leave no area give nothing too: the whole screen is then better than a sliver.
[[nodiscard]] inline std::optional<Rect> SafeAreaFromInsets(const CssInsets& insets, glm::dvec2 cssSize,
                                                            glm::ivec2 screen) {
    auto clean = [](double v) { return std::isfinite(v) ? std::max(v, 0.0) : 0.0; };
    const double top = clean(insets.top), right = clean(insets.right), bottom = clean(insets.bottom),
                 left = clean(insets.left);
    if (top == 0 && right == 0 && bottom == 0 && left == 0) {
        return std::nullopt;
    }
    const glm::dvec2 scale = glm::dvec2(screen) / glm::max(cssSize, glm::dvec2(1e-6));
    const Rect area{static_cast<float>(left * scale.x), static_cast<float>(bottom * scale.y),
                    static_cast<float>(screen.x - (left + right) * scale.x),
                    static_cast<float>(screen.y - (top + bottom) * scale.y)};
    if (area.width <= 0 || area.height <= 0) {
        return std::nullopt;
    }
    return area;
}

} // namespace engine::web

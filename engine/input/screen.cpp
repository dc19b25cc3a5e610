/*
 * Keeps one screen size and an optional safe area for the whole process, which the setters change
 * and the getters read. The safe area is stored as given and clipped on each read, so size and
 * area may be set in either order and a later resize needs no further call.
 */
#include "engine/input/screen.h"

#include "engine/core/log.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace engine {
namespace {

struct ScreenState {
    int width = 1080;
    int height = 2340;
    std::optional<Rect> safeArea;
    // Keeps a caller that reads the area every frame from logging every frame.
    bool warnedOffScreen = false; // for the area set last
};

ScreenState& State() {
    static ScreenState state;
    return state;
}

std::string Describe(const Rect& r) {
    return std::to_string(r.x) + "," + std::to_string(r.y) + "," + std::to_string(r.width) + "," +
           std::to_string(r.height);
}

} // namespace

std::optional<Rect> Clip(const Rect& rect, const Rect& bounds) {
    // glm's max and min hand back their first argument when a comparison fails, so a NaN in `rect`
    // reaches lo or hi, and the test below, written to fail on NaN, turns it into nothing.
    const glm::vec2 lo = glm::max(rect.Min(), bounds.Min());
    const glm::vec2 hi = glm::min(rect.Max(), bounds.Max());
    // Strict comparisons also refuse rectangles that only touch: x from 0 to 10 against bounds
    // starting at 10 gives lo.x = hi.x = 10, so nothing.
    if (!(hi.x > lo.x && hi.y > lo.y)) {
        return std::nullopt;
    }
    return Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

int Screen::Width() { return State().width; }
int Screen::Height() { return State().height; }

Rect Screen::SafeArea() {
    ScreenState& s = State();
    const Rect whole{0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
    if (!s.safeArea) {
        return whole;
    }
    // On a 1080x2340 screen, an area at y 100 with height 2300 reaches 2400 and comes back with
    // height 2240. The stored area stays whole, so it returns in full if the screen grows.
    const std::optional<Rect> clipped = Clip(*s.safeArea, whole);
    if (!clipped) {
        if (!s.warnedOffScreen) {
            s.warnedOffScreen = true;
            LogWarning("INPUT: the safe area " + Describe(*s.safeArea) + " lies off the " +
                       std::to_string(s.width) + "x" + std::to_string(s.height) +
                       " screen; using the whole screen");
        }
        return whole;
    }
    return *clipped;
}

void Screen::SetSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        return;
    }
    State().width = width;
    State().height = height;
}

void Screen::SetSafeArea(const Rect& area) {
    const bool finite = std::isfinite(area.x) && std::isfinite(area.y) && std::isfinite(area.width) &&
                        std::isfinite(area.height);
    // NaN fails every comparison, so the size tests alone would let a NaN width through.
    if (!finite || area.width <= 0 || area.height <= 0) {
        LogWarning("INPUT: a safe area needs a positive width and height, got " + Describe(area) +
                   "; keeping the previous one");
        return;
    }
    State().safeArea = area;
    // A new area has not been warned about yet, even if the previous one was.
    State().warnedOffScreen = false;
}

void Screen::ClearSafeArea() {
    State().safeArea.reset();
    State().warnedOffScreen = false;
}

} // namespace engine

// Screen size and safe area in pixels (origin bottom-left), set by the backend.
#pragma once

#include <glm/glm.hpp>

#include <optional>

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    [[nodiscard]] bool Contains(glm::vec2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    [[nodiscard]] glm::vec2 Min() const { return {x, y}; }
    [[nodiscard]] glm::vec2 Max() const { return {x + width, y + height}; }
    [[nodiscard]] glm::vec2 Size() const { return {width, height}; }
    [[nodiscard]] glm::vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// The part of `rect` inside `bounds`, or nothing when no area is left. A NaN in `rect` leaves
// nothing too, so a bad rectangle is refused rather than clipped into a plausible one.
[[nodiscard]] std::optional<Rect> Clip(const Rect& rect, const Rect& bounds);

class Screen {
public:
    [[nodiscard]] static int Width();
    [[nodiscard]] static int Height();
    // The part of the screen clear of notches and rounded corners: the whole screen unless one was
    // set (the app's --safe-area flag, a phone's insets). A set area is clipped to the screen, so a
    // window made smaller than it never yields an area that reaches off the screen; one that lies
    // wholly off the screen gives the whole screen, with one warning line.
    [[nodiscard]] static Rect SafeArea();

    // Backend side. A size that is not positive (a minimised window) keeps the last size.
    static void SetSize(int width, int height);
    // An area without a positive width and height is refused with one warning line.
    static void SetSafeArea(const Rect& area);
    static void ClearSafeArea();
};

} // namespace engine

// Screen size and safe area in pixels, set by the backend.
#pragma once

#include <glm/glm.hpp>

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    [[nodiscard]] bool Contains(glm::vec2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    [[nodiscard]] glm::vec2 Min() const { return {x, y}; }
    [[nodiscard]] glm::vec2 Max() const { return {x + width, y + height}; }
    [[nodiscard]] glm::vec2 Size() const { return {width, height}; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

class Screen {
public:
    [[nodiscard]] static int Width();
    [[nodiscard]] static int Height();
    // The part of the screen clear of notches and rounded corners; the whole screen unless set.
    [[nodiscard]] static Rect SafeArea();

    // Backend side.
    static void SetSize(int width, int height);
    static void SetSafeArea(const Rect& area);
    static void ClearSafeArea();
};

} // namespace engine

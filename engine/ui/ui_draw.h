// What the UI asks a backend to draw, as plain data: one entry per visible graphic, in draw order
// (later entries over earlier ones). Each rectangle is in its graphic's own space and toScreen
// carries it to screen pixels (origin bottom-left), so rotated and scaled widgets draw as placed.
#pragma once

#include "engine/input/screen.h"
#include "engine/render/text_anchor.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class Sprite;

struct UiImageDraw {
    glm::mat4 toScreen{1.0f};
    Rect rect;
    glm::vec4 colour{1.0f};         // the image's colour times its button's tint
    std::shared_ptr<Sprite> sprite; // null: a plain rectangle of the colour
};

struct UiTextDraw {
    glm::mat4 toScreen{1.0f};
    Rect rect;
    std::string text;
    int fontSize = 14; // pixels, before toScreen's scale
    glm::vec4 colour{1.0f};
    TextAnchor alignment = TextAnchor::UpperLeft; // AnchorFractions gives it as fractions of the rect
};

using UiDraw = std::variant<UiImageDraw, UiTextDraw>;

// Every visible graphic of every enabled root canvas, in draw order, after running the layouts.
// The window backend calls it once per frame in the render phase.
[[nodiscard]] std::vector<UiDraw> BuildUiDrawList();

} // namespace engine

// Sprites the UI is drawn with, painted in code: rounded plates for panels and buttons (one texture
// per size, since images stretch their sprite) and the icons of the HUD and windows. Each is made
// once per runtime and shared by every image that shows it (content/made_once.h), and its pixels
// are painted when they are first drawn or read.
#pragma once

#include "engine/render/sprite.h"

#include <glm/glm.hpp>

#include <memory>

namespace skyline::content {

// A plate of exactly width x height pixels with corners of that radius, white, so an image's
// colour tints it; the edge is antialiased.
[[nodiscard]] std::shared_ptr<engine::Sprite> RoundedPlate(int width, int height, int radius);

enum class Icon {
    Gear,
    City,
    Clear,
    TopView,
    Left,
    Right,
    Play,
    Lock,
    Star,
    Close,
    Sound,
    Vibrate,
    Check,
    Pencil
};

// A switch's picture, painted in its own colours (show it untinted): a rounded track with the knob
// on the left (off, grey) or on the right (on, in `onColour`).
[[nodiscard]] std::shared_ptr<engine::Sprite> SwitchSprite(bool on, int width, int height,
                                                           glm::vec4 onColour);

// A white icon on a transparent square of `size` pixels.
[[nodiscard]] std::shared_ptr<engine::Sprite> IconSprite(Icon icon, int size = 96);

} // namespace skyline::content

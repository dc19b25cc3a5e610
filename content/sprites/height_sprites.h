// The palette's pictures, painted in code: one per height 0..6 of a theme, each a rounded tile in
// the block's colour with the height's number large in the middle and as many steps along its
// foot, so the heights tell apart without colour. Height 0 (the eraser) is a pale dashed tile.
#pragma once

#include "content/themes/theme.h"
#include "engine/render/sprite.h"

#include <memory>

namespace skyline::content {

inline constexpr int kHeightSpriteSize = 128;

[[nodiscard]] std::shared_ptr<engine::Sprite> MakeHeightSprite(const Theme& theme, int height);

// Paints a digit 0..9 of a 5 x 7 pixel font, each font pixel `scale` texels wide, with its
// bottom-left corner at (x, y).
void PaintDigit(engine::Texture2D& texture, int digit, int x, int y, int scale, glm::vec4 colour);

} // namespace skyline::content

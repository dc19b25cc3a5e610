// The UI canvases' draw data (engine/ui) in the renderer's terms, and the texture reference that
// sprites and materials share.
#pragma once

#include "engine/backend/window/draw_list.h"

#include <memory>
#include <vector>

namespace engine {
class Texture2D;
}

namespace engine::window {

// Appends what every enabled root canvas shows, in draw order.
void AddCanvasDraws(std::vector<UiCommand>& ui);

// A texture for this frame's draw list; its pixels are read only if the renderer has not got them.
[[nodiscard]] TextureRef TextureOf(const std::shared_ptr<Texture2D>& texture);

} // namespace engine::window

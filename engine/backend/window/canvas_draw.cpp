/*
 * Turns the UI's draw entries into the renderer's image and text commands, keeping their order,
 * and wraps a texture as a cache key plus a callback that fetches pixels on demand.
 */
#include "engine/backend/window/canvas_draw.h"

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/ui_draw.h"

namespace engine::window {

TextureRef TextureOf(const std::shared_ptr<Texture2D>& texture) {
    if (!texture) {
        // The empty reference has key id 0, which the renderer draws as plain white, so an
        // untextured image shows its bare colour.
        return {};
    }
    const Texture2D* raw = texture.get();
    // Called only while the frame is drawn, when the scene still holds the texture.
    return {{raw->GetInstanceID(), raw->Revision()}, [raw] {
                // The lambda holds a bare pointer and does not keep the texture alive, so the draw
                // list must not be drawn after the scene lets the texture go.
                return ImageData{raw->Width(), raw->Height(), raw->Pixels()};
            }};
}

void AddCanvasDraws(std::vector<UiCommand>& ui) {
    for (UiDraw& draw : BuildUiDrawList()) {
        if (auto* image = std::get_if<UiImageDraw>(&draw)) {
            UiImage out{.toScreen = image->toScreen,
                        .min = image->rect.Min(),
                        .max = image->rect.Max(),
                        .colour = image->colour};
            // Without a sprite, the texture stays empty and uv keeps its default full range.
            if (image->sprite) {
                out.texture = TextureOf(image->sprite->Texture());
                out.uv = image->sprite->UvRect();
            }
            ui.emplace_back(std::move(out));
        } else {
            auto& text = std::get<UiTextDraw>(draw);
            ui.emplace_back(UiText{.toScreen = text.toScreen,
                                   .min = text.rect.Min(),
                                   .max = text.rect.Max(),
                                   .text = std::move(text.text),
                                   .fontSize = static_cast<float>(text.fontSize),
                                   .colour = text.colour,
                                   .align = AnchorFractions(text.alignment),
                                   .wrap = true});
        }
    }
}

} // namespace engine::window

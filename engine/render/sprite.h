// Sprite: a rectangle of a texture that UI images show. Its rect is in texture pixels from the
// bottom-left corner; its pivot is a fraction of the rect (0.5, 0.5 is the centre).
#pragma once

#include "engine/core/object.h"
#include "engine/input/screen.h"
#include "engine/render/texture.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>

namespace engine {

class Sprite final : public Object {
public:
    // The whole texture.
    [[nodiscard]] static std::shared_ptr<Sprite> Create(std::string name, std::shared_ptr<Texture2D> texture);
    // A rect reaching past the texture is clipped to it, with one warning line; one with nothing
    // left, or no texture at all, is refused: one error line and nullptr.
    [[nodiscard]] static std::shared_ptr<Sprite> Create(std::string name, std::shared_ptr<Texture2D> texture,
                                                        Rect rect, glm::vec2 pivot = {0.5f, 0.5f});

    [[nodiscard]] const std::shared_ptr<Texture2D>& Texture() const { return _texture; }
    [[nodiscard]] const Rect& PixelRect() const { return _rect; }
    [[nodiscard]] glm::vec2 Pivot() const { return _pivot; }
    // Width and height in pixels: what an image's "set native size" takes.
    [[nodiscard]] glm::vec2 NativeSize() const { return _rect.Size(); }
    // The rect in texture coordinates: u0, v0 (bottom-left), u1, v1 (top-right).
    [[nodiscard]] glm::vec4 UvRect() const;

private:
    Sprite(std::string name, std::shared_ptr<Texture2D> texture, Rect rect, glm::vec2 pivot);

    std::shared_ptr<Texture2D> _texture;
    Rect _rect;
    glm::vec2 _pivot;
};

} // namespace engine

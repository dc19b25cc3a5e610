/*
 * Makes sprites that hold a texture and a rect kept within it. Both Create overloads check their
 * input before the private constructor runs, and the whole-texture one passes a full-size rect on
 * to the other. UvRect relies on this: it divides by the texture's size unchecked, which works
 * because the texture factories refuse sizes that are not positive.
 */
#include "engine/render/sprite.h"

#include "engine/core/log.h"

#include <optional>

namespace engine {

Sprite::Sprite(std::string name, std::shared_ptr<Texture2D> texture, Rect rect, glm::vec2 pivot)
    : Object(std::move(name)), _texture(std::move(texture)), _rect(rect), _pivot(pivot) {}

std::shared_ptr<Sprite> Sprite::Create(std::string name, std::shared_ptr<Texture2D> texture) {
    // Checked here too, because the size is read from the texture before the other overload could
    // refuse it.
    if (!texture) {
        LogError("RENDER: sprite '" + name + "' has no texture; it is not made");
        return nullptr;
    }
    Rect whole{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    return Create(std::move(name), std::move(texture), whole);
}

std::shared_ptr<Sprite> Sprite::Create(std::string name, std::shared_ptr<Texture2D> texture, Rect rect,
                                       glm::vec2 pivot) {
    if (!texture) {
        LogError("RENDER: sprite '" + name + "' has no texture; it is not made");
        return nullptr;
    }
    const glm::vec2 size(texture->Size());
    const std::optional<Rect> clipped = Clip(rect, Rect{0, 0, size.x, size.y});
    if (!clipped) {
        LogError("RENDER: sprite '" + name + "' rect lies outside its texture '" + texture->Name() +
                 "'; it is not made");
        return nullptr;
    }
    if (!(*clipped == rect)) {
        LogWarning("RENDER: sprite '" + name + "' rect reaches past its texture '" + texture->Name() +
                   "'; clipped to it");
    }
    // The constructor is private, so std::make_shared could not reach it.
    return std::shared_ptr<Sprite>(new Sprite(std::move(name), std::move(texture), *clipped, pivot));
}

// A 32 x 16 rect at (32, 0) in a 128 x 64 texture gives (0.25, 0, 0.5, 0.25).
glm::vec4 Sprite::UvRect() const {
    glm::vec2 size(_texture->Size());
    return {_rect.x / size.x, _rect.y / size.y, (_rect.x + _rect.width) / size.x,
            (_rect.y + _rect.height) / size.y};
}

} // namespace engine

// Image: a sprite, or a plain rectangle when it has none, tinted by its colour.
#pragma once

#include "engine/ui/graphic.h"

#include <memory>

namespace engine {

class Sprite;

class Image final : public Graphic {
public:
    [[nodiscard]] const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
    // Sizes the rectangle to the sprite's pixels, pinning it to one anchor point so the size holds
    // whatever the parent's size; without a sprite nothing changes.
    void SetNativeSize();

    [[nodiscard]] UiDraw MakeDraw(const glm::mat4& toScreen, const Rect& rect, glm::vec4 tint) const override;
    void Fields(FieldVisitor& visit) override;

private:
    std::shared_ptr<Sprite> _sprite;
};

} // namespace engine

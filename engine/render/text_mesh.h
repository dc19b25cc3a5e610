// TextMesh: text standing in the world, laid out in its object's local xy plane, reading along +x
// with +y up (seen from the -z side, the way a camera looking along +z sees it).
#pragma once

#include "engine/core/component.h"
#include "engine/render/text_anchor.h"

#include <glm/glm.hpp>

#include <string>

namespace engine {

class TextMesh final : public Component {
public:
    [[nodiscard]] const std::string& Text() const { return _text; }
    // UTF-8; "\n" starts a new line.
    void SetText(std::string text) { _text = std::move(text); }
    // Height of one line in the object's local units.
    [[nodiscard]] float CharacterSize() const { return _characterSize; }
    // Positive; anything else is refused with one warning line.
    void SetCharacterSize(float size);
    [[nodiscard]] glm::vec4 Color() const { return _color; }
    void SetColor(glm::vec4 color) { _color = color; }
    [[nodiscard]] TextAnchor Anchor() const { return _anchor; }
    void SetAnchor(TextAnchor anchor) { _anchor = anchor; }
    // Drawn with the overlay materials, over the rest of the picture (see Material::Overlay).
    [[nodiscard]] bool Overlay() const { return _overlay; }
    void SetOverlay(bool overlay) { _overlay = overlay; }

    void Fields(FieldVisitor& visit) override;

private:
    std::string _text;
    float _characterSize = 1.0f;
    glm::vec4 _color{1.0f};
    TextAnchor _anchor = TextAnchor::MiddleCenter;
    bool _overlay = false;
};

} // namespace engine

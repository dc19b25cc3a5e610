#include "engine/render/text_mesh.h"

#include "engine/core/log.h"

namespace engine {

void TextMesh::SetCharacterSize(float size) {
    if (!(size > 0.0f)) {
        LogWarning("RENDER: text mesh character size " + std::to_string(size) + " refused; it stays " +
                   std::to_string(_characterSize));
        return;
    }
    _characterSize = size;
}

glm::vec2 TextMesh::AnchorPoint() const {
    const int index = static_cast<int>(_anchor);
    const int column = index % 3;
    const int row = index / 3; // 0 upper, 1 middle, 2 lower
    return {column * 0.5f, 1.0f - row * 0.5f};
}

void TextMesh::Fields(FieldVisitor& visit) {
    visit("text", _text);
    visit("characterSize", _characterSize);
    visit("color", _color);
    visit("anchor", _anchor);
}

} // namespace engine

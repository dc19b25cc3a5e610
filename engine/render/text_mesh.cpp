/*
 * Lists the text's settings by name for a field visitor and guards the size.
 */
#include "engine/render/text_mesh.h"

#include "engine/core/log.h"

namespace engine {

void TextMesh::SetCharacterSize(float size) {
    // The test is negated so that not-a-number, which compares false, is refused along with zero
    // and negatives.
    if (!(size > 0.0f)) {
        LogWarning("RENDER: text mesh character size " + std::to_string(size) + " refused; it stays " +
                   std::to_string(_characterSize));
        return;
    }
    _characterSize = size;
}

void TextMesh::Fields(FieldVisitor& visit) {
    visit("text", _text);
    visit("characterSize", _characterSize);
    visit("color", _color);
    visit("anchor", _anchor);
    visit("overlay", _overlay);
}

} // namespace engine

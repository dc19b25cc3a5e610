#include "engine/ui/text.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

// Dark grey, not black: what a fresh text shows until it is given a colour.
Text::Text() { _color = {0.196f, 0.196f, 0.196f, 1.0f}; }

void Text::SetFontSize(int size) {
    if (size < 1) {
        LogWarning("UI: font size " + std::to_string(size) + " for the text on '" + GetGameObject()->Name() +
                   "' is refused; it keeps " + std::to_string(_fontSize));
        return;
    }
    _fontSize = size;
}

UiDraw Text::MakeDraw(const glm::mat4& toScreen, const Rect& rect, glm::vec4 tint) const {
    return UiTextDraw{toScreen, rect, _text, _fontSize, _color * tint, _alignment};
}

void Text::Fields(FieldVisitor& visit) {
    Graphic::Fields(visit);
    visit("text", _text);
    visit("fontSize", _fontSize);
    visit("alignment", _alignment);
}

} // namespace engine

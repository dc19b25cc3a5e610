// Text: a string drawn inside its rectangle at a font size in pixels, aligned by a TextAnchor. The
// backend rasterises it (the window backend with stb_truetype and the DejaVu font) and breaks lines
// at spaces to fit the rectangle's width.
#pragma once

#include "engine/ui/graphic.h"
#include "engine/render/text_anchor.h"

#include <string>

namespace engine {

class Text final : public Graphic {
public:
    Text();

    [[nodiscard]] const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    [[nodiscard]] int FontSize() const { return _fontSize; }
    // Below 1 pixel is refused with one warning line.
    void SetFontSize(int size);
    [[nodiscard]] TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment) { _alignment = alignment; }

    [[nodiscard]] UiDraw MakeDraw(const glm::mat4& toScreen, const Rect& rect, glm::vec4 tint) const override;
    void Fields(FieldVisitor& visit) override;

private:
    std::string _text;
    int _fontSize = 14;
    TextAnchor _alignment = TextAnchor::UpperLeft;
};

} // namespace engine

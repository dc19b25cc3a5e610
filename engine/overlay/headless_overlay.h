// The overlay of the headless backend: it is always shown, records what each frame drew, and
// lets a test press a button by its label, as a player would click it.
#pragma once

#include "engine/overlay/overlay.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

class HeadlessOverlay final : public Overlay {
public:
    struct Item {
        enum class Kind { Label, Button };
        Kind kind;
        std::string text;
        friend bool operator==(const Item&, const Item&) = default;
    };

    struct DrawnLine {
        glm::vec2 from;
        glm::vec2 to;
        glm::vec4 colour;
    };

    // Draws at the render phase of every frame of `runtime` while it lives.
    explicit HeadlessOverlay(Runtime& runtime);

    // What the last overlay frame drew, in order.
    [[nodiscard]] const std::vector<Item>& Drawn() const { return _lastFrame; }
    // The lines the last overlay frame drew, in order.
    [[nodiscard]] const std::vector<DrawnLine>& DrawnLines() const { return _lastFrameLines; }
    // The next overlay frame's first button with this label reads pressed. When that frame draws no
    // such button, the press is dropped with one warning line.
    void PressButton(std::string label);

    bool BeginFrame() override;
    void EndFrame() override;
    void Label(std::string_view text) override;
    bool Button(std::string_view label) override;
    void Line(glm::vec2 from, glm::vec2 to, glm::vec4 colour) override;

private:
    std::vector<Item> _drawing;
    std::vector<Item> _lastFrame;
    std::vector<DrawnLine> _drawingLines;
    std::vector<DrawnLine> _lastFrameLines;
    std::optional<std::string> _queuedPress; // for the next frame
    std::optional<std::string> _press;       // for the frame being drawn
    OverlayPass _pass;                       // last: it may draw as soon as it exists
};

} // namespace engine

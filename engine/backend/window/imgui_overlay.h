// The debug overlay of the window backend: OnGUI's labels and buttons as a Dear ImGui window, shown
// while the overlay is switched on (--debug-overlay, F1).
#pragma once

#include "engine/overlay/overlay.h"

#include <string>

namespace engine::window {

class ImGuiLayer;

class ImGuiOverlay final : public Overlay {
public:
    explicit ImGuiOverlay(ImGuiLayer& layer) : _layer(layer) {}

    [[nodiscard]] bool Shown() const { return _shown; }
    void SetShown(bool shown) { _shown = shown; }
    void Toggle() { _shown = !_shown; }

    bool BeginFrame() override;
    void EndFrame() override;
    void Label(std::string_view text) override;
    bool Button(std::string_view label) override;
    void Line(glm::vec2 from, glm::vec2 to, glm::vec4 colour) override;

private:
    ImGuiLayer& _layer;
    bool _shown = false;
    int _widget = 0; // ImGui ids by position, so equal labels stay separate buttons
    std::string _text;
};

} // namespace engine::window

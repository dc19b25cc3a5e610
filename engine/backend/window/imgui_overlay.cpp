/*
 * Turns overlay calls into widgets of one ImGui window, with lines drawn over the whole display.
 * Widget and EndFrame calls belong only after a BeginFrame that returned true, since only then is
 * a window open.
 */
#include "engine/backend/window/imgui_overlay.h"

#include "engine/backend/window/imgui_layer.h"
#include "engine/input/screen.h"

#include <imgui.h>

namespace engine::window {

bool ImGuiOverlay::BeginFrame() {
    if (!_shown || !_layer.Ready()) {
        return false;
    }
    _layer.NewFrame();
    // Restarting the count gives a button the same id each frame, as long as the buttons come in
    // the same order.
    _widget = 0;
    ImGui::SetNextWindowPos(ImVec2(8, 8), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowBgAlpha(0.75f);
    ImGui::Begin("Debug", nullptr, ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoFocusOnAppearing);
    return true;
}

void ImGuiOverlay::EndFrame() {
    ImGui::End();
    _layer.Render();
}

void ImGuiOverlay::Label(std::string_view text) {
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
}

bool ImGuiOverlay::Button(std::string_view label) {
    // ImGui wants a terminated string, which a string_view need not be; the member's storage is
    // reused between calls.
    _text.assign(label);
    ImGui::PushID(_widget++);
    bool pressed = ImGui::Button(_text.c_str());
    ImGui::PopID();
    return pressed;
}

// Scales to window units and flips y. With a 540 x 1170 display and a 1080 x 2340 screen, (100,
// 340) lands at (50, 1000).
void ImGuiOverlay::Line(glm::vec2 from, glm::vec2 to, glm::vec4 colour) {
    // ImGui counts from the top-left corner in window units, which may differ from pixels.
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    const float sx = display.x / static_cast<float>(Screen::Width());
    const float sy = display.y / static_cast<float>(Screen::Height());
    auto place = [&](glm::vec2 p) { return ImVec2(p.x * sx, display.y - p.y * sy); };
    ImGui::GetForegroundDrawList()->AddLine(
        place(from), place(to),
        ImGui::ColorConvertFloat4ToU32(ImVec4(colour.r, colour.g, colour.b, colour.a)), 2.0f);
}

} // namespace engine::window

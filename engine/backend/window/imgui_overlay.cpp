#include "engine/backend/window/imgui_overlay.h"

#include "engine/backend/window/imgui_layer.h"

#include <imgui.h>

namespace engine::window {

bool ImGuiOverlay::BeginFrame() {
    if (!_shown || !_layer.Ready()) {
        return false;
    }
    _layer.NewFrame();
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
    _text.assign(label);
    ImGui::PushID(_widget++);
    bool pressed = ImGui::Button(_text.c_str());
    ImGui::PopID();
    return pressed;
}

} // namespace engine::window

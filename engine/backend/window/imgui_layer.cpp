/*
 * Runs Dear ImGui on top of SDL2 and OpenGL3. Two flags guard the order of calls: one is set when
 * Create has started everything, the other is set between NewFrame and Render. Calls made out of
 * turn therefore return without touching ImGui.
 */
#include "engine/backend/window/imgui_layer.h"

#include "engine/backend/window/gl_window.h"
#include "engine/core/log.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

namespace engine::window {

ImGuiLayer::~ImGuiLayer() {
    // Create undoes its own partial starts, so only a complete one is torn down here, backends
    // before the context they live in.
    if (_ready) {
        ImGui_ImplOpenGL3_Shutdown();
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
    }
}

bool ImGuiLayer::Create(GlWindow& window) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr; // the overlay keeps no layout file next to the game
    ImGui::StyleColorsDark();
    if (!ImGui_ImplSDL2_InitForOpenGL(window.Handle(), window.Context())) {
        LogError("OVERLAY: ImGui's SDL2 backend did not start; no debug overlay");
        ImGui::DestroyContext();
        return false;
    }
    if (!ImGui_ImplOpenGL3_Init("#version 330 core")) {
        LogError("OVERLAY: ImGui's OpenGL3 backend did not start; no debug overlay");
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
        return false;
    }
    _ready = true;
    return true;
}

bool ImGuiLayer::ProcessEvent(const SDL_Event& event) {
    if (!_ready) {
        return false;
    }
    ImGui_ImplSDL2_ProcessEvent(&event);
    return WantsPointer();
}

void ImGuiLayer::NewFrame() {
    // A second call before Render keeps the frame already open, along with the widgets in it.
    if (!_ready || _inFrame) {
        return;
    }
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    _inFrame = true;
}

void ImGuiLayer::Render() {
    if (!_inFrame) {
        return;
    }
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    _inFrame = false;
}

// The flag is tested first because GetIO needs a context.
bool ImGuiLayer::WantsPointer() const { return _ready && ImGui::GetIO().WantCaptureMouse; }

} // namespace engine::window

// Dear ImGui over the frame: the debug overlay's context, its SDL2 input and OpenGL3 drawing.
// Frame contract: ProcessEvent for each SDL event, then NewFrame, ImGui calls, Render (into the
// bound framebuffer, after the scene and the UI).
#pragma once

union SDL_Event;

namespace engine::window {

class GlWindow;

class ImGuiLayer {
public:
    ImGuiLayer() = default;
    ~ImGuiLayer();
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    // False with one log line when a backend fails to start; the overlay is then not drawn.
    bool Create(GlWindow& window);
    [[nodiscard]] bool Ready() const { return _ready; }

    // True when ImGui wants the event for itself (typing or pointing into an overlay window).
    bool ProcessEvent(const SDL_Event& event);
    void NewFrame();
    void Render();

    [[nodiscard]] bool WantsPointer() const;

private:
    bool _ready = false;
    bool _inFrame = false;
};

} // namespace engine::window

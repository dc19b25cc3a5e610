// The immediate-mode debug overlay. Components draw it from their OnGUI hook, every frame the
// overlay is shown, with GUI::Label and GUI::Button; nothing is kept between frames, so a widget
// exists only on the frames it is drawn. A backend serves the Overlay interface: the window backend
// with Dear ImGui, the headless one by recording (headless_overlay.h).
//
// Frame contract: DrawOverlay calls BeginFrame; when that says the overlay is shown, every started,
// enabled component's OnGUI runs (in creation order) and EndFrame follows. A backend calls
// DrawOverlay once per frame in the render phase after the scene and the UI (or keeps an
// OverlayPass, which does exactly that from a render hook). Getting the overlay's pixels on screen
// after the scene's is the backend's business; Dear ImGui's draw data can be rendered after EndFrame.
#pragma once

#include <glm/glm.hpp>

#include <string_view>

namespace engine {

class Runtime;

class Overlay {
public:
    virtual ~Overlay() = default;

    // False when the overlay is hidden this frame; then no OnGUI runs and EndFrame is not called.
    virtual bool BeginFrame() = 0;
    virtual void EndFrame() = 0;

    // Widgets stack downwards in the order they are drawn.
    virtual void Label(std::string_view text) = 0;
    // True on the frame the player presses the button.
    virtual bool Button(std::string_view label) = 0;
    // A line over the whole screen (not stacked with the widgets), in screen pixels from the
    // bottom-left corner, y up: routes and markers of the scene.
    virtual void Line(glm::vec2 from, glm::vec2 to, glm::vec4 colour) = 0;
};

// What OnGUI code calls. Outside an overlay frame (from Update, say) nothing is drawn and Button
// reads false, with one warning line.
class GUI {
public:
    static void Label(std::string_view text);
    [[nodiscard]] static bool Button(std::string_view label);
    static void Line(glm::vec2 from, glm::vec2 to, glm::vec4 colour);
};

// One overlay frame through `overlay`.
void DrawOverlay(Runtime& runtime, Overlay& overlay);

// Draws the overlay from a render hook every frame while it lives. Create it after the runtime
// and end it before the runtime ends.
class OverlayPass {
public:
    OverlayPass(Runtime& runtime, Overlay& overlay);
    ~OverlayPass();
    OverlayPass(const OverlayPass&) = delete;
    OverlayPass& operator=(const OverlayPass&) = delete;

private:
    Runtime& _runtime;
    int _hook;
};

} // namespace engine

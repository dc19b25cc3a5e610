/*
 * Routes the static GUI calls to the overlay whose frame is running, held in one global pointer
 * that DrawOverlay sets around the OnGUI calls. Outside that span the pointer is null and the
 * calls do nothing but warn.
 */
#include "engine/overlay/overlay.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"

#include <string>
#include <utility>

namespace engine {
namespace {

Overlay* g_drawing = nullptr; // the overlay whose frame is running, during DrawOverlay only

Overlay* Drawing(std::string_view call) {
    if (!g_drawing) {
        // Shared by all the GUI calls: after a stray Label has warned, a stray Button stays
        // silent.
        static bool warned = false;
        if (!warned) {
            warned = true;
            LogWarning("OVERLAY: GUI::" + std::string(call) +
                       " was called outside OnGUI; the overlay draws only from OnGUI");
        }
    }
    return g_drawing;
}

} // namespace

void GUI::Label(std::string_view text) {
    if (Overlay* overlay = Drawing("Label")) {
        overlay->Label(text);
    }
}

bool GUI::Button(std::string_view label) {
    Overlay* overlay = Drawing("Button");
    return overlay && overlay->Button(label);
}

void GUI::Line(glm::vec2 from, glm::vec2 to, glm::vec4 colour) {
    if (Overlay* overlay = Drawing("Line")) {
        overlay->Line(from, to, colour);
    }
}

void DrawOverlay(Runtime& runtime, Overlay& overlay) {
    if (!overlay.BeginFrame()) {
        return;
    }
    // The previous pointer is put back rather than nulled, so a nested DrawOverlay leaves the
    // outer frame still drawing.
    Overlay* outer = std::exchange(g_drawing, &overlay);
    runtime.CallOnGUI();
    g_drawing = outer;
    overlay.EndFrame();
}

OverlayPass::OverlayPass(Runtime& runtime, Overlay& overlay)
    : _runtime(runtime),
      _hook(runtime.AddHook(FramePhase::Render, [&runtime, &overlay] { DrawOverlay(runtime, overlay); })) {}

OverlayPass::~OverlayPass() {
    // The stored reference is used only when it is still the current runtime; otherwise the hook
    // is left alone.
    if (Runtime::TryCurrent() == &_runtime) {
        _runtime.RemoveHook(_hook);
    }
}

} // namespace engine

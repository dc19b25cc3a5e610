/*
 * Records each frame into working lists and hands them over as the last frame when it ends, so
 * readers never see a half-drawn frame. A simulated press moves from the queue to the current
 * frame, where the first matching button uses it up.
 */
#include "engine/overlay/headless_overlay.h"

#include "engine/core/log.h"

#include <utility>

namespace engine {

HeadlessOverlay::HeadlessOverlay(Runtime& runtime) : _pass(runtime, *this) {}

void HeadlessOverlay::PressButton(std::string label) { _queuedPress = std::move(label); }

bool HeadlessOverlay::BeginFrame() {
    _drawing.clear();
    _drawingLines.clear();
    // Emptying the queue here limits a press to one frame; one queued while drawing waits for the
    // next.
    _press = std::exchange(_queuedPress, std::nullopt);
    return true;
}

void HeadlessOverlay::EndFrame() {
    if (_press) {
        LogWarning("OVERLAY: no button labelled '" + *_press + "' was drawn; the press is dropped");
        _press.reset();
    }
    _lastFrame = std::move(_drawing);
    _drawing.clear();
    _lastFrameLines = std::move(_drawingLines);
    _drawingLines.clear();
}

void HeadlessOverlay::Label(std::string_view text) {
    _drawing.push_back({Item::Kind::Label, std::string(text)});
}

bool HeadlessOverlay::Button(std::string_view label) {
    _drawing.push_back({Item::Kind::Button, std::string(label)});
    if (_press && *_press == label) {
        // Cleared so that a second button with the same label reads false.
        _press.reset();
        return true;
    }
    return false;
}

void HeadlessOverlay::Line(glm::vec2 from, glm::vec2 to, glm::vec4 colour) {
    _drawingLines.push_back({from, to, colour});
}

} // namespace engine

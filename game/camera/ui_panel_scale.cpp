/*
 * Each frame compares the safe area's size with the last one handled and, when it differs, runs
 * one pass: set the design size, measure, scale by the tighter axis, widen the other. The new size
 * is noted before the checks that can end a pass, so a pass that gives up warns once and waits for
 * the next change of size.
 */
#include "game/camera/ui_panel_scale.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/input/screen.h"

namespace skyline {
namespace {

// 0.00001 squared in 32-bit floats: sizes closer than that count as the same.
constexpr float SameSizeSquared = 9.9999994e-11f;

} // namespace

void UIPanelScale::Fields(engine::FieldVisitor& visit) {
    visit("TargetSizeDelta", TargetSizeDelta);
    visit("_rect", _rect);
    visit("_lastSize", _lastSize);
}

void UIPanelScale::Awake() {
    _rect = GetComponent<engine::RectTransform>();
    if (!_rect) {
        engine::LogWarning("CAMERA: " + GetGameObject()->Name() +
                           " has no RectTransform; the panel is not fitted to the safe area");
    }
}

void UIPanelScale::Update() { RefreshPanel(); }

void UIPanelScale::RefreshPanel() {
    const glm::vec2 safe = engine::Screen::SafeArea().Size();
    const glm::vec2 change = safe - _lastSize;
    if (glm::dot(change, change) < SameSizeSquared) {
        return;
    }
    _lastSize = safe;
    engine::RectTransform* rect = _rect.Get();
    if (!rect) {
        return;
    }
    // The last pass left the panel stretched, so the design size must be back before measuring.
    rect->SetSizeDelta(TargetSizeDelta);
    const engine::Rect measured = rect->GetRect();
    if (!(measured.width > 0.0f && measured.height > 0.0f)) {
        engine::LogWarning("CAMERA: " + GetGameObject()->Name() +
                           " measures no area at its design size; its scale is left as it is");
        return;
    }
    const float byWidth = safe.x / measured.width;
    const float byHeight = safe.y / measured.height;
    // The smaller ratio fits both sides: a measured 1080 x 2340 in a safe area of 1080 x 1920
    // gives 0.82, and the panel's size becomes about 1316 x 2340.
    const float scale = byWidth < byHeight ? byWidth : byHeight;
    rect->SetLocalScale({scale, scale, 1.0f});
    rect->SetSizeDelta(safe / scale);
}

} // namespace skyline

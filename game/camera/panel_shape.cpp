/*
 * Writes the design size into UIPanelScale and the centre of the safe area into the panel's
 * anchors on each rebuild. Either half works without the other: a missing scale or rectangle skips
 * only its own step.
 */
#include "game/camera/panel_shape.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/input/screen.h"
#include "engine/ui/rect_transform.h"
#include "game/camera/screen_shape.h"

namespace skyline {

void PanelShape::Awake() {
    _scale = GetComponent<UIPanelScale>();
    if (!_scale) {
        engine::LogWarning("CAMERA: " + GetGameObject()->Name() +
                           " has no UIPanelScale; its design size does not follow the screen's shape");
    }
}

void PanelShape::Rebuild() {
    if (UIPanelScale* scale = _scale.Get()) {
        scale->TargetSizeDelta = glm::vec2(CurrentScreenLayout().designShortSide);
    }
    engine::RectTransform* rect = GetComponent<engine::RectTransform>();
    const glm::vec2 screen{engine::Screen::Width(), engine::Screen::Height()};
    if (rect && screen.x > 0.0f && screen.y > 0.0f) {
        // Anchors are fractions: a 2000-pixel-high screen whose safe area spans 0 to 1900 gives
        // 950 / 2000 = 0.475.
        const glm::vec2 centre = engine::Screen::SafeArea().Center() / screen;
        rect->SetAnchorMin(centre);
        rect->SetAnchorMax(centre);
    }
}

void PanelShape::Fields(engine::FieldVisitor& visit) { visit("_scale", _scale); }

} // namespace skyline

/*
 * Builds the draw list in two stages: one walk over the UI collects the visible graphics and the
 * tints, then each graphic is placed and turned into an entry. Layouts run first because they move
 * the rectangles measured later.
 */
#include "engine/ui/ui_draw.h"

#include "engine/core/game_object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

#include <unordered_map>

namespace engine {

std::vector<UiDraw> BuildUiDrawList() {
    EventSystem::RunLayouts();
    std::vector<Graphic*> graphics;
    std::unordered_map<const Graphic*, glm::vec4> tints;
    EventSystem::ForEachUiObject([&](GameObject& go) {
        for (Graphic* g : go.GetComponents<Graphic>()) {
            if (g->IsActiveAndEnabled() && g->GetRectTransform()) {
                graphics.push_back(g);
            }
        }
        for (Selectable* s : go.GetComponents<Selectable>()) {
            if (Graphic* target = s->TargetGraphic(); target && s->IsActiveAndEnabled()) {
                // Tints wait in a map because a target may be visited before its selectable. If
                // two selectables share a target, the one visited last decides.
                tints[target] = s->CurrentTint();
            }
        }
    });
    std::vector<UiDraw> draws;
    draws.reserve(graphics.size());
    for (const Graphic* g : graphics) {
        const RectTransform::Placement placed = g->GetRectTransform()->GetPlacement();
        auto tint = tints.find(g);
        draws.push_back(
            g->MakeDraw(placed.toScreen, placed.rect, tint == tints.end() ? glm::vec4(1.0f) : tint->second));
    }
    return draws;
}

} // namespace engine

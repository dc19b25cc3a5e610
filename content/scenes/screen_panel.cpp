/*
 * Sets up a screen's root as a canvas holding one centred panel, whose two components then fit it
 * to the safe area.
 */
#include "content/scenes/screen_panel.h"

#include "content/ui/ui_kit.h"
#include "engine/ui/canvas.h"
#include "game/camera/panel_shape.h"
#include "game/camera/ui_panel_scale.h"

namespace skyline::content {

engine::Transform* BuildScreenPanel(engine::Scene& scene, int sortingOrder) {
    engine::GameObject* canvas = scene.CreateGameObject("Canvas");
    canvas->AddComponent<engine::Canvas>()->SetSortingOrder(sortingOrder);
    // A portrait start of 6 : 13, twice 540 x 1170 each way.
    engine::GameObject* panel = MakeRect(scene, "SafePanel", canvas->GetTransform(),
                                         RectPlace::At(edge::Centre, {0.0f, 0.0f}, {1080.0f, 2340.0f}));
    panel->AddComponent<UIPanelScale>();
    // Placed in the layout pass, before UIPanelScale measures it in the same frame.
    panel->AddComponent<PanelShape>();
    // Content goes under the panel, not the canvas, or it would miss the panel's scaling.
    return panel->GetTransform();
}

} // namespace skyline::content

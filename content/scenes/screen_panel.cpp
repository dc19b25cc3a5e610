/*
 * Builds a canvas with one fixed-size panel under it and returns the panel's transform, the parent
 * for a screen's own contents.
 */
#include "content/scenes/screen_panel.h"

#include "content/ui/ui_kit.h"
#include "engine/input/screen.h"
#include "engine/ui/canvas.h"
#include "game/camera/ui_panel_scale.h"

namespace skyline::content {

engine::Transform* BuildScreenPanel(engine::Scene& scene, int sortingOrder) {
    engine::GameObject* canvas = scene.CreateGameObject("Canvas");
    canvas->AddComponent<engine::Canvas>()->SetSortingOrder(sortingOrder);
    // The panel scales about the safe area's centre, so nothing it holds slides under a notch.
    const engine::Rect safe = engine::Screen::SafeArea();
    const float width = float(engine::Screen::Width());
    const float height = float(engine::Screen::Height());
    // Anchors are fractions of the screen: a safe area centred at y 1140 on a 2400-tall screen
    // gives 0.475. A screen with no size yet takes the middle, which avoids dividing by zero.
    const glm::vec2 centre = width > 0 && height > 0
                                 ? glm::vec2(safe.Center().x / width, safe.Center().y / height)
                                 : glm::vec2(0.5f);
    engine::GameObject* panel = MakeRect(scene, "SafePanel", canvas->GetTransform(),
                                         {centre, centre, {0.5f, 0.5f}, {0.0f, 0.0f}, {1080.0f, 2340.0f}});
    panel->AddComponent<UIPanelScale>();
    return panel->GetTransform();
}

} // namespace skyline::content

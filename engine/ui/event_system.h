// The UI's pointer dispatch, run once per frame right after input is polled (the AfterInput
// phase) while any canvas is enabled.
//
// Only the primary pointer (button 0, a finger) acts on the UI. On a press, the topmost raycast
// target under the pointer takes it (canvases by draw order, then hierarchy order: what is drawn
// last is on top), and the nearest enabled selectable on or above that graphic holds it. On the
// release, that selectable clicks if the pointer is over it again and it is still interactable.
//
// The UI never consumes input: Input reads the same before and after dispatch, so a tap on a
// button that lies over a 3D object also reaches the code that casts rays into the scene.
#pragma once

#include <glm/glm.hpp>

#include <functional>

namespace engine {

class GameObject;
class Graphic;
class Selectable;

class EventSystem {
public:
    EventSystem() = delete;

    // The topmost active, enabled raycast target under a screen point, or null.
    [[nodiscard]] static Graphic* Raycast(glm::vec2 screenPoint);
    // The selectable that a press on this graphic goes to, or null.
    [[nodiscard]] static Selectable* PressTarget(Graphic& graphic);
    // Runs every active layout controller, parents before children.
    static void RunLayouts();
    // Every active object under the enabled root canvases, in draw order.
    static void ForEachUiObject(const std::function<void(GameObject&)>& visit);

    // Canvases report here; dispatch runs while at least one is enabled.
    static void CanvasEnabled();
    static void CanvasDisabled();

private:
    static void Dispatch();
    static void ClearPress(Selectable& selectable);
    // Ends the press under way, if any, without a click.
    static void ForgetPress();
};

} // namespace engine

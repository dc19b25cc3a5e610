/*
 * Turns presses and releases of mouse button 0 into clicks on selectables. While at least one
 * canvas is enabled, a hook on the AfterInput phase runs Dispatch, which rebuilds the layouts
 * first so that the raycast tests this frame's rectangles, then finds the selectable under the
 * pointer. The selectable that took the press is kept in static state across frames until the
 * release, which clicks it only if the pointer is over it again.
 */
#include "engine/ui/event_system.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_controller.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

#include <vector>

namespace engine {
namespace {

struct DispatchState {
    int enabledCanvases = 0;
    Runtime::HookId hook = 0;
    Ref<Selectable> pressed; // holds the pointer from its press to its release
};

DispatchState& State() {
    static DispatchState state;
    return state;
}

// Parent first, then children in sibling order. Only children are tested for being active, so the
// caller must pass an active object; an inactive child hides everything below it.
void VisitActive(GameObject& object, const std::function<void(GameObject&)>& visit) {
    visit(object);
    // By index: a visitor may add children, which wait for the next pass.
    Transform& t = *object.GetTransform();
    const int count = t.ChildCount();
    // The live count is tested as well, since a visitor may also remove children.
    for (int i = 0; i < count && i < t.ChildCount(); ++i) {
        GameObject& child = *t.GetChild(i)->GetGameObject();
        if (child.ActiveSelf()) {
            VisitActive(child, visit);
        }
    }
}

} // namespace

void EventSystem::ForEachUiObject(const std::function<void(GameObject&)>& visit) {
    for (Canvas* canvas : Canvas::RootCanvases()) {
        VisitActive(*canvas->GetGameObject(), visit);
    }
}

// Walks everything instead of stopping at the first hit, because the last match in draw order is
// the one on top.
Graphic* EventSystem::Raycast(glm::vec2 screenPoint) {
    Graphic* topmost = nullptr;
    ForEachUiObject([&](GameObject& go) {
        for (Graphic* g : go.GetComponents<Graphic>()) {
            if (g->IsActiveAndEnabled() && g->RaycastTarget() && g->GetRectTransform() &&
                g->GetRectTransform()->ContainsScreenPoint(screenPoint)) {
                topmost = g; // later in draw order is on top
            }
        }
    });
    return topmost;
}

// Climbs from the graphic's own object to the root, so a press on a label inside a button reaches
// the button. Interactable is not asked here: a selectable that is enabled but not interactable
// still takes the press, and Dispatch withholds its click on release.
Selectable* EventSystem::PressTarget(Graphic& graphic) {
    for (Transform* t = graphic.GetTransform(); t; t = t->Parent()) {
        for (Selectable* s : t->GetGameObject()->GetComponents<Selectable>()) {
            if (s->IsActiveAndEnabled()) {
                return s;
            }
        }
    }
    return nullptr;
}

void EventSystem::RunLayouts() {
    ForEachUiObject([](GameObject& go) {
        for (LayoutController* layout : go.GetComponents<LayoutController>()) {
            if (layout->IsActiveAndEnabled()) {
                layout->Rebuild();
            }
        }
    });
}

void EventSystem::Dispatch() {
    RunLayouts();
    DispatchState& s = State();
    const bool down = Input::GetMouseButtonDown(0);
    const bool up = Input::GetMouseButtonUp(0);
    // A held press keeps dispatch going without a new event, so that _pointerInside follows the
    // pointer.
    if (!down && !up && !s.pressed) {
        return; // the pointer is not acting on the UI this frame
    }
    Graphic* hit = Raycast(Input::MousePosition());
    Selectable* under = hit ? PressTarget(*hit) : nullptr;

    auto press = [&] {
        // Drops a press that is still held, so that two selectables never look pressed at once.
        ForgetPress();
        s.pressed = under;
        if (under) {
            under->_pointerDown = true;
        }
    };
    auto release = [&] {
        Selectable* pressed = s.pressed.Get();
        s.pressed.Reset();
        if (!pressed || !pressed->_pointerDown) {
            return; // nothing was pressed, or it was hidden while held
        }
        // The press is fully cleared before Click, whose listeners may destroy the selectable; it
        // is not touched afterwards.
        ClearPress(*pressed);
        if (pressed == under && pressed->Interactable()) {
            pressed->Click();
        }
    };

    // Both edges in one frame leave the order open, and the button's present state settles it:
    // still held means the press came last, otherwise it was a quick tap, handled below as press
    // and then release.
    if (down && up && Input::GetMouseButton(0)) {
        // Released and pressed again within one frame: the old press ends first.
        release();
        press();
    } else {
        if (down) {
            press();
        }
        if (up) {
            release();
        }
    }
    if (Selectable* pressed = s.pressed.Get()) {
        pressed->_pointerInside = pressed == under;
    }
}

void EventSystem::ClearPress(Selectable& selectable) {
    selectable._pointerDown = selectable._pointerInside = false;
}

void EventSystem::ForgetPress() {
    DispatchState& s = State();
    if (Selectable* pressed = s.pressed.Get()) {
        ClearPress(*pressed);
    }
    s.pressed.Reset();
}

void EventSystem::CanvasEnabled() {
    DispatchState& s = State();
    // Only the step from 0 to 1 adds the hook, so several canvases still share one dispatch per
    // frame. Each call needs a matching CanvasDisabled, or the hook stays.
    if (s.enabledCanvases++ == 0) {
        ForgetPress();
        s.hook = Runtime::Current().AddHook(FramePhase::AfterInput, [] { Dispatch(); });
    }
}

void EventSystem::CanvasDisabled() {
    DispatchState& s = State();
    if (--s.enabledCanvases == 0) {
        // There may be no current runtime any more; the count and the press are settled all the
        // same.
        if (Runtime* rt = Runtime::TryCurrent()) {
            rt->RemoveHook(s.hook);
        }
        ForgetPress(); // its look would stay pressed, with no dispatch left to release it
    }
}

} // namespace engine

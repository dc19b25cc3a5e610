/*
 * Reports the UI as a JSON array with one entry per object that carries a Graphic or a Selectable.
 * WidgetsKey walks the UI objects and filters them, and Entry measures each one that is kept,
 * asking Draws whether it shows and Reachable whether a press would land on it. Nothing is cached:
 * every call reads the live scene, so the result holds only for that moment.
 */
#include "game/automation/widget_report.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/ui/window_base.h"

#include <cmath>
#include <string>
#include <vector>

namespace skyline {
namespace {

using Json = nlohmann::ordered_json;
using engine::GameObject;

// Rounded in double, since a float 12.3 widened afterwards would print as 12.300000190734863. For
// example, 12.34 becomes 123.4, then 123, then 12.3.
double Tenths(float value) { return std::round(double(value) * 10.0) / 10.0; } // printed as written

// The label and icon of a button belong to the button's own entry.
bool PartOfSelectable(const GameObject& object) {
    // Starts at the parent, so a button does not count as part of itself; a selectable nested
    // inside another one does.
    for (const engine::Transform* t = object.GetTransform()->Parent(); t; t = t->Parent()) {
        if (!t->GetGameObject()->GetComponents<engine::Selectable>().empty()) {
            return true;
        }
    }
    return false;
}

const WindowBase* WindowOf(const GameObject& object) {
    // Starts at the object itself, so a window's own root reports that window, and the nearest
    // window wins.
    for (const engine::Transform* t = object.GetTransform(); t; t = t->Parent()) {
        if (const WindowBase* window = t->GetGameObject()->GetComponent<WindowBase>()) {
            return window;
        }
    }
    return nullptr;
}

// "SafePanel/HUD/UndoButton": the names from below the canvas down to the object.
std::string PathUnderCanvas(const GameObject& object) {
    std::vector<const std::string*> names;
    for (const engine::Transform* t = object.GetTransform(); t; t = t->Parent()) {
        const GameObject& at = *t->GetGameObject();
        const engine::Canvas* canvas = at.GetComponent<engine::Canvas>();
        // Stops before the root canvas's name is added; a nested canvas is an ordinary step in the
        // path.
        if (canvas && canvas->IsRootCanvas()) {
            break;
        }
        names.push_back(&at.Name());
    }
    std::string path;
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        path += (path.empty() ? "" : "/") + **it;
    }
    return path;
}

bool Draws(const engine::Graphic& graphic, const engine::Rect& bounds) {
    const engine::Rect screen{0.0f, 0.0f, float(engine::Screen::Width()), float(engine::Screen::Height())};
    // Partly on screen is enough. The alpha test is written negated so that NaN is rejected too.
    // Being covered by another widget is not considered here.
    if (!graphic.IsActiveAndEnabled() || !(graphic.Color().a > 0.0f) || !engine::Clip(bounds, screen)) {
        return false;
    }
    const auto* text = dynamic_cast<const engine::Text*>(&graphic);
    return !text || !text->GetText().empty();
}

// A press at the middle of the widget goes to this selectable: nothing covers it there.
bool Reachable(const engine::Selectable& selectable, const engine::Rect& bounds) {
    if (!selectable.IsActiveAndEnabled() || !selectable.Interactable()) {
        return false;
    }
    // The topmost graphic may be the button's own label, so the hit is resolved to its press
    // target before comparing.
    engine::Graphic* hit = engine::EventSystem::Raycast(bounds.Center());
    return hit && engine::EventSystem::PressTarget(*hit) == &selectable;
}

Json Entry(const GameObject& object, const engine::RectTransform& rect) {
    const engine::Rect bounds = rect.GetScreenBounds();
    bool visible = false;
    for (const engine::Graphic* graphic : object.GetComponents<engine::Graphic>()) {
        visible = visible || Draws(*graphic, bounds);
    }
    bool interactive = false;
    for (const engine::Selectable* selectable : object.GetComponents<engine::Selectable>()) {
        interactive = interactive || Reachable(*selectable, bounds);
    }
    const WindowBase* window = WindowOf(object);
    // Screen bounds grow upwards from the bottom edge, while the report counts down from the top:
    // on a 1080 high screen, y 100 with height 50 gives 1080 - 150 = 930.
    const float top = float(engine::Screen::Height()) - (bounds.y + bounds.height);
    Json entry{{"name", PathUnderCanvas(object)},
               {"rect", {Tenths(bounds.x), Tenths(top), Tenths(bounds.width), Tenths(bounds.height)}},
               {"visible", visible},
               {"interactive", interactive},
               {"window", window ? Json(window->Name) : Json(nullptr)},
               {"panel", window && window->_plate.Get() == &object}};
    if (const engine::Text* text = object.GetComponent<engine::Text>()) {
        // Column 1 of the matrix is the local up axis on screen; its length is the vertical scale,
        // whatever the rotation. Font size 20 at scale 1.5 reports 30.
        const float scale = glm::length(glm::vec3(rect.LocalToScreenMatrix()[1]));
        entry["fontPx"] = Tenths(float(text->FontSize()) * scale);
    }
    return entry;
}

} // namespace

std::optional<Json> WidgetsKey() {
    // With no root canvas there is no value at all, whereas a canvas without widgets gives an
    // empty array.
    if (engine::Canvas::RootCanvases().empty()) {
        return std::nullopt;
    }
    Json widgets = Json::array();
    engine::EventSystem::ForEachUiObject([&widgets](GameObject& object) {
        const engine::RectTransform* rect = object.GetComponent<engine::RectTransform>();
        // Objects that only arrange others, with neither component, get no entry.
        const bool widget = !object.GetComponents<engine::Graphic>().empty() ||
                            !object.GetComponents<engine::Selectable>().empty();
        if (rect && widget && !PartOfSelectable(object)) {
            widgets.push_back(Entry(object, *rect));
        }
    });
    return widgets;
}

} // namespace skyline

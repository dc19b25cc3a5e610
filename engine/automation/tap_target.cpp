/*
 * Turns a widget, or the name of a field that refers to one, into a screen point to press, or into
 * a message saying why no press can be made. The lookup by name walks the loaded scenes, resolves
 * the field to a selectable and passes it on to the widget check. That check tests in turn that
 * the object is active, has a rectangle, is centred on the screen and would itself receive the
 * press. The first test that fails supplies the message.
 */
#include "engine/automation/tap_target.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/input/screen.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace engine::automation {
namespace {

std::string PointText(glm::vec2 p) { return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")"; }

// What a field refers to, when it is a widget a player can press: a selectable, or an object that
// carries one.
const Selectable* SelectableOf(const FieldRef& field) {
    const RefBase* const* ref = std::get_if<RefBase*>(&field);
    // A cast of null gives null, so a field of another kind falls through both casts to the last
    // return.
    Object* target = ref ? (*ref)->GetObject() : nullptr;
    if (auto* selectable = dynamic_cast<Selectable*>(target)) {
        return selectable;
    }
    if (auto* object = dynamic_cast<GameObject*>(target)) {
        return object->GetComponent<Selectable>();
    }
    return nullptr;
}

// Why a press at `point` would not reach `widget`, or nothing when it would: something drawn over
// it takes the press (an open window), or the widget takes it and does nothing.
std::optional<std::string> PressMisses(const Selectable& widget, glm::vec2 point) {
    Graphic* hit = EventSystem::Raycast(point);
    // The graphic that is hit need not be the widget's own: what counts is which selectable the
    // event system would hand the press to.
    const Selectable* taker = hit ? EventSystem::PressTarget(*hit) : nullptr;
    if (taker != &widget) {
        if (!hit) {
            return "takes no press: nothing under its centre is a raycast target";
        }
        // Also reached when the graphic on top hands the press to nobody.
        return "is covered by '" + HierarchyPath(*hit->GetGameObject()) + "'";
    }
    if (!widget.Interactable()) {
        return "is not interactable";
    }
    return std::nullopt;
}

} // namespace

std::string HierarchyPath(const GameObject& object) {
    std::string path = object.Name();
    // Puts each ancestor's name in front, so for C inside B inside A the path grows from C to B/C
    // to A/B/C.
    for (const Transform* t = object.GetTransform()->Parent(); t; t = t->Parent()) {
        path = t->GetGameObject()->Name() + "/" + path;
    }
    return path;
}

TapTarget OnScreen(glm::vec2 point, std::string_view what) {
    const Rect screen{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    if (!screen.Contains(point)) {
        return TapTarget::Refused(std::string(what) + " is at " + PointText(point) + ", off the " +
                                  std::to_string(Screen::Width()) + " x " + std::to_string(Screen::Height()) +
                                  " screen");
    }
    return TapTarget::At(point);
}

TapTarget WidgetCentre(const Component& widget, std::string_view what) {
    const GameObject* object = widget.GetGameObject();
    if (!object->ActiveInHierarchy()) {
        return TapTarget::Refused(std::string(what) + " ('" + object->Name() + "') is not shown");
    }
    const auto* rect = object->GetComponent<RectTransform>();
    if (!rect) {
        return TapTarget::Refused(std::string(what) + " ('" + object->Name() + "') has no RectTransform");
    }
    const auto corners = rect->GetWorldCorners();
    // Corners 0 and 2 are taken as diagonal opposites, so their mean is the centre even of a
    // rotated rectangle.
    const glm::vec2 centre = (corners[0] + corners[2]) * 0.5f;
    TapTarget target = OnScreen(centre, what);
    // A tap that the widget would not take does nothing a script asked for: say so, not "ok".
    if (const auto* selectable = dynamic_cast<const Selectable*>(&widget); selectable && target.point) {
        if (const std::optional<std::string> miss = PressMisses(*selectable, centre)) {
            return TapTarget::Refused(std::string(what) + " ('" + object->Name() + "') " + *miss);
        }
    }
    return target;
}

std::string ShortTypeName(const Component& component) {
    // typeid on a reference to a polymorphic object gives its most derived class, not Component.
    const char* mangled = typeid(component).name();
    int status = 0;
    // The demangler allocates its result with malloc, so it has to be released with free rather
    // than delete.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // The last "::" outside template arguments starts the class's own name.
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '<') {
            ++depth;
        } else if (name[i] == '>') {
            --depth;
        } else if (depth == 0 && name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            // In skyline::GameDirector the first colon is at index 7, so the name starts at 9. In
            // a::List<b::C> the inner colons sit at depth 1 and are passed over, which gives
            // List<b::C>.
            start = i + 2;
        }
    }
    return name.substr(start);
}

TapTarget FieldWidgetCentre(std::string_view type, std::string_view field) {
    const std::string what = std::string(type) + "." + std::string(field);
    for (Scene* scene : Runtime::Current().Scenes().LoadedScenes()) {
        for (GameObject* object : scene->Objects()) {
            for (const auto& component : object->Components()) {
                if (!component->IsActiveAndEnabled() || ShortTypeName(*component) != type) {
                    continue;
                }
                // From here each path returns: the first active match decides, and a later
                // component of the same type is not tried even when this one lacks the field.
                std::optional<FieldRef> declared = component->FindField(field);
                if (!declared) {
                    return TapTarget::Refused(std::string(type) + " declares no field '" +
                                              std::string(field) + "'");
                }
                const Selectable* widget = SelectableOf(*declared);
                if (!widget) {
                    return TapTarget::Refused(what + " refers to no button or toggle");
                }
                return WidgetCentre(*widget, what);
            }
        }
    }
    return TapTarget::Refused("no active component of type " + std::string(type) + " in the scene");
}

} // namespace engine::automation

// MyHelp: general helpers with no state of their own: curved path moves and progress waits (which
// hand their state to the tween they start), weighted and distinct random picks, range mapping,
// colour parsing, material copies, string entries in the preference store, conversions between
// world, screen and UI positions, pushes of rigid bodies, and conveniences for objects and fields.
//
// Bad input that the caller cannot always rule out (a string that is no integer, a field that is
// not there, a navigation mesh without a triangle) gives one error line and the documented
// fallback value; nothing throws.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

#include <glm/glm.hpp>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace skyline {

class MyHelp {
public:
    MyHelp() = delete;

    static constexpr int PathPoints = 30; // points of a DoPath curve

    // ---- Materials -------------------------------------------------------------------------------
    // Sets every colour property of the material itself except "_SColor".
    static void SetColor(engine::Material& material, glm::vec4 colour);
    // A copy named with a new GUID, with the one property set; the given material is left alone.
    [[nodiscard]] static std::shared_ptr<engine::Material>
    SetColor(const engine::Material& material, glm::vec4 colour, const std::string& ShaderName);
    [[nodiscard]] static std::shared_ptr<engine::Material> SetInt(const engine::Material& material, int value,
                                                                  const std::string& ShaderName);

    // ---- Objects and fields ----------------------------------------------------------------------
    // Calls action with the first T on t's object, if t is there and has one.
    template <class T, class Action> static void GetComponent(const engine::Transform* t, Action&& action) {
        if (T* component = t ? t->GetGameObject()->GetComponent<T>() : nullptr) {
            action(*component);
        }
    }
    // tr's child by name or slash-separated path; null when tr is absent or nothing matches.
    [[nodiscard]] static engine::GameObject* Find(const engine::GameObject* tr, std::string_view name);
    // A copy of the template under pp at the template's local placement, named exactly as it is.
    static engine::GameObject* SetParent(const engine::GameObject& _obj, engine::Transform* pp);
    // The value of u's declared field _name as a T. A missing field or one of another type gives an
    // error line and T's default; a handle field whose object is gone reads as an empty handle.
    template <class T, class U> [[nodiscard]] static T GetAttribute(U& u, std::string_view _name);

    // ---- Random ----------------------------------------------------------------------------------
    // A random point of the navigation mesh: a point between three corners that follow each other
    // in the index list from a random start (not always one triangle). Fewer than three indices:
    // an error line and (0, 0, 0).
    [[nodiscard]] static glm::vec3 GetRandomPoint();
    [[nodiscard]] static glm::vec3 RandomVec3(const engine::Bounds& bounds);
    // Index i with probability rate[i] / total when the rates add up to total; 0 when none fits.
    [[nodiscard]] static int rand(const std::vector<int>& rate, int total);
    // RmNum distinct numbers from 1 to AllNum - 1, each mapped to itself, drawn from the shared
    // generator like every other draw, so a seed picks the same numbers on every build. Asking for
    // more than AllNum - 1 gives an error line and all of them.
    [[nodiscard]] static std::map<int, int> GetRandom(int RmNum, int AllNum);

    // ---- Numbers ---------------------------------------------------------------------------------
    // 0 for ""; otherwise the decimal 32-bit integer (surrounding spaces and a leading + allowed).
    // Anything else gives an error line and 0.
    [[nodiscard]] static int ToInt(std::string_view data);
    // Where the value lies in the range counted from its high end: 0 at range.y, 1 at range.x. The
    // value goes through its text form (6 significant digits); text that is no number counts as 0,
    // with an error line.
    template <class T> [[nodiscard]] static float lv(const T& value, glm::vec2 range) {
        const float v = ParseFloat(TextOf(value));
        return (range.y - v) / (range.y - range.x);
    }
    // Maps the value from one range to the other, reversed: oldrange.x goes to newrange.y.
    template <class T>
    [[nodiscard]] static float changevalue(const T& value, glm::vec2 oldrange, glm::vec2 newrange) {
        return changevalue(newrange, lv(ParseFloat(TextOf(value)), oldrange));
    }
    // Wraps index into min .. max - 1. max not above min gives an error line and min.
    [[nodiscard]] static int Loop(int index, int min, int max);
    // Runs action once per rise of on: false clears ii, the first true sets it and runs action.
    static bool Once(bool& ii, bool on, const std::function<void()>& action);

    // ---- Colours ---------------------------------------------------------------------------------
    // Hex digits without the "#": RGB, RGBA, RRGGBB or RRGGBBAA. Anything else gives a warning line
    // and (0, 0, 0, 0).
    [[nodiscard]] static glm::vec4 ToColor(std::string_view colorstr);

    // ---- Preference strings ----------------------------------------------------------------------
    // Stores key + "|" + value under key.
    static void Save(const std::string& key, const std::string& value);
    // Saves when nothing is stored under key yet; returns what is stored and whether it was created.
    static std::pair<std::string, bool> Init(const std::string& key, const std::string& value);

    // ---- Positions between world, screen and UI ----------------------------------------------------
    // MG over Obj's screen position, for a graphic anchored at the centre of a pixel canvas.
    static void GetWorldToUIPos(engine::Graphic& MG, const engine::GameObject& Obj, const engine::Camera& Cam,
                                const engine::RectTransform& CanvasRectT);
    // MG at worldPos's screen position itself; CanvasRectT is not used.
    static void GetWorldToUIPos(engine::Graphic& MG, glm::vec3 worldPos, const engine::Camera& Cam,
                                const engine::RectTransform& CanvasRectT);
    // The point of CanvasRectT's plane that lies under MG's screen position as Cam sees it, or
    // (0, 0, 0) when the plane is not in front of the camera there. Obj is not used.
    [[nodiscard]] static glm::vec3 UpdateUIToWorldPos(const engine::GameObject* Obj,
                                                      const engine::Graphic& MG, const engine::Camera& Cam,
                                                      const engine::RectTransform& CanvasRectT);

    // ---- Physics ---------------------------------------------------------------------------------
    // Pushes the body at StartPos with (TargetPos - StartPos) * Power.
    static void AddForceAtPosition(engine::Rigidbody& rigidbody, glm::vec3 StartPos, glm::vec3 TargetPos,
                                   float Power);
    static void AddForceAtPosition(engine::Rigidbody& rigidbody, glm::vec3 StartPos, glm::vec3 TargetPos,
                                   engine::ForceMode mode, float Power);

    // ---- Curves and tweens -----------------------------------------------------------------------
    [[nodiscard]] static glm::vec3 GetBezierPoint(float t, glm::vec3 start, glm::vec3 center, glm::vec3 end);
    // Moves tr over times seconds through 30 points of the quadratic curve from startPoint to
    // endPoint whose control point is their midpoint plus offect. WaypointChange hears each point
    // reached; Finsh runs at the end. Both are optional.
    static engine::Tween DoPath(engine::Transform& tr, glm::vec3 startPoint, glm::vec3 endPoint,
                                glm::vec3 offect, float times, std::function<void()> Finsh = {},
                                std::function<void(glm::vec3)> WaypointChange = {});
    // The same to a random point of the box.
    static engine::Tween DoPath(engine::Transform& tr, glm::vec3 startPoint, const engine::Bounds& bs,
                                glm::vec3 offect, float times, std::function<void()> Finsh = {},
                                std::function<void(glm::vec3)> WaypointChange = {});
    // Reports a value going from 0 (or from) to 1 (or to) over times seconds, on every update.
    static engine::Tween WaitTime(float times, std::function<void(float)> onVirtualUpdate);
    static engine::Tween WaitTime(float from, float to, float times,
                                  std::function<void(float)> onVirtualUpdate);

private:
    [[nodiscard]] static float changevalue(glm::vec2 range, float lv) {
        return range.x + (range.y - range.x) * lv;
    }

    template <class T> [[nodiscard]] static std::string TextOf(const T& value) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(value));
        } else {
            std::ostringstream text;
            text << value;
            return text.str();
        }
    }
    [[nodiscard]] static float ParseFloat(const std::string& text);
    static void ReportField(const engine::Component& u, std::string_view name, bool exists);
};

template <class T, class U> T MyHelp::GetAttribute(U& u, std::string_view _name) {
    static_assert(std::is_base_of_v<engine::Component, U>,
                  "GetAttribute reads the declared fields of a component");
    const std::optional<engine::FieldRef> field = u.FindField(_name);
    if (field) {
        if constexpr (std::is_base_of_v<engine::RefBase, T>) {
            if (engine::RefBase* const* ref = std::get_if<engine::RefBase*>(&*field)) {
                using Element = typename T::element_type;
                return T(dynamic_cast<Element*>((*ref)->GetObject()));
            }
        } else if constexpr (std::is_enum_v<T>) {
            if (const engine::EnumView* view = std::get_if<engine::EnumView>(&*field)) {
                return static_cast<T>(view->get(view->field));
            }
        } else if constexpr (std::is_constructible_v<engine::FieldRef, T*>) {
            if (T* const* typed = std::get_if<T*>(&*field)) {
                return **typed;
            }
        }
    }
    ReportField(u, _name, field.has_value());
    return T{};
}

} // namespace skyline

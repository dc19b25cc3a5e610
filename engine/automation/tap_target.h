// Where a tap addressed by meaning lands (a board cell, a palette height, a button behind a field),
// or why it cannot be done: found by whoever knows the thing addressed.
#pragma once

#include "engine/core/component.h"

#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace engine::automation {

struct TapTarget {
    std::optional<glm::vec2> point; // screen pixels, bottom-left origin
    std::string error;              // when there is no point

    [[nodiscard]] static TapTarget At(glm::vec2 point) { return {point, {}}; }
    [[nodiscard]] static TapTarget Refused(std::string why) { return {std::nullopt, std::move(why)}; }
};

// The centre of a UI widget's rectangle on screen. Refused, naming `what`, for a widget that is not
// shown (a tap there would reach whatever lies beneath) or whose centre is off the screen; for a
// button or toggle also when a press there would not click it: something drawn over it takes the
// press (an open window), or it is not interactable.
[[nodiscard]] TapTarget WidgetCentre(const Component& widget, std::string_view what);

// A screen point, refused when it is off the screen.
[[nodiscard]] TapTarget OnScreen(glm::vec2 point, std::string_view what);

// "Type._field": the button or toggle that the declared field refers to, on the first active
// component whose type is named Type (without its namespace).
[[nodiscard]] TapTarget FieldWidgetCentre(std::string_view type, std::string_view field);

// "Canvas/Windows/HelpWindow(Clone)/Shade": where an object sits, for a message that names it.
[[nodiscard]] std::string HierarchyPath(const GameObject& object);

// A component's class name without namespaces: "skyline::GameDirector" gives "GameDirector".
[[nodiscard]] std::string ShortTypeName(const Component& component);

} // namespace engine::automation

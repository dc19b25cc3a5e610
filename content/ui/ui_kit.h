// The widgets the game's screens are made of, so that every window, the HUD and the lobby share
// one look: panels on rounded plates, DejaVu labels, buttons whose plates darken when pressed and
// fade when disabled, icon buttons and switch-like toggles.
//
// Screens are laid out in design units of a 1080 x 2340 phone (a UIPanelScale on the panel fits
// that to the safe area), so sizes and font sizes here are design units.
#pragma once

#include "content/ui/ui_sprites.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_place.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

#include <glm/glm.hpp>

#include <string>

namespace skyline::content {

namespace palette {
inline constexpr glm::vec4 Ink{0.16f, 0.18f, 0.24f, 1.0f};
inline constexpr glm::vec4 Paper{0.98f, 0.96f, 0.92f, 1.0f};
inline constexpr glm::vec4 Accent{0.95f, 0.55f, 0.25f, 1.0f};
inline constexpr glm::vec4 Calm{0.25f, 0.52f, 0.78f, 1.0f};
inline constexpr glm::vec4 HudPlate{0.10f, 0.12f, 0.18f, 0.72f};
inline constexpr glm::vec4 HintPlate{0.08f, 0.10f, 0.15f, 0.92f}; // words on it read over any sky
inline constexpr glm::vec4 Shade{0.05f, 0.06f, 0.10f, 0.55f};
inline constexpr glm::vec4 White{1.0f, 1.0f, 1.0f, 1.0f};
} // namespace palette

using engine::RectPlace;
namespace edge = engine::edge;

engine::GameObject* MakeRect(engine::Scene& scene, const std::string& name, engine::Transform* parent,
                             const RectPlace& place);

// A rounded plate (radius 0: a plain rectangle); not a raycast target unless asked, so it never
// takes a press meant for what lies under it.
engine::Image* MakePlate(engine::Scene& scene, const std::string& name, engine::Transform* parent,
                         const RectPlace& place, glm::vec4 colour, int radius, bool blocksPresses = false);

engine::Text* MakeLabel(engine::Scene& scene, const std::string& name, engine::Transform* parent,
                        const RectPlace& place, const std::string& text, int fontSize, glm::vec4 colour,
                        engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);

engine::Image* MakeIcon(engine::Scene& scene, const std::string& name, engine::Transform* parent,
                        const RectPlace& place, Icon icon, glm::vec4 colour);

// A plate that is a button, with a label (empty: none) and an optional icon left of it.
engine::Button* MakeButton(engine::Scene& scene, const std::string& name, engine::Transform* parent,
                           const RectPlace& place, const std::string& label, glm::vec4 colour,
                           int fontSize = 56);
engine::Button* MakeIconButton(engine::Scene& scene, const std::string& name, engine::Transform* parent,
                               const RectPlace& place, Icon icon, glm::vec4 colour);

// An icon button that stays pressed: its plate shows `onColour` over `colour` while it is on.
engine::Toggle* MakeIconToggle(engine::Scene& scene, const std::string& name, engine::Transform* parent,
                               const RectPlace& place, Icon icon, glm::vec4 colour, glm::vec4 onColour);

// A switch: the track tints from grey to `onColour` through its knob image, which the toggle shows
// only while on, and a label to its left.
engine::Toggle* MakeSwitch(engine::Scene& scene, const std::string& name, engine::Transform* parent,
                           const RectPlace& place, const std::string& label, Icon icon, glm::vec4 onColour);

} // namespace skyline::content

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
#include "engine/ui/rect_transform.h"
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
inline constexpr glm::vec4 Shade{0.05f, 0.06f, 0.10f, 0.55f};
inline constexpr glm::vec4 White{1.0f, 1.0f, 1.0f, 1.0f};
} // namespace palette

// Points of a parent's rectangle, as fractions of its size, for anchors and pivots.
namespace edge {
inline constexpr glm::vec2 TopLeft{0.0f, 1.0f};
inline constexpr glm::vec2 Top{0.5f, 1.0f};
inline constexpr glm::vec2 TopRight{1.0f, 1.0f};
inline constexpr glm::vec2 Centre{0.5f, 0.5f};
inline constexpr glm::vec2 BottomLeft{0.0f, 0.0f};
inline constexpr glm::vec2 Bottom{0.5f, 0.0f};
inline constexpr glm::vec2 BottomRight{1.0f, 0.0f};
} // namespace edge

// Where a rectangle sits in its parent: anchors, pivot, offset from the anchor point, size.
struct RectPlace {
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 position{0.0f};
    glm::vec2 size{100.0f};

    [[nodiscard]] static constexpr RectPlace At(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
        return {anchor, anchor, {0.5f, 0.5f}, position, size};
    }
    // Pinned by its own corner (or edge midpoint) to the same point of the parent: `position`
    // moves it in from there.
    [[nodiscard]] static constexpr RectPlace Pinned(glm::vec2 point, glm::vec2 position, glm::vec2 size) {
        return {point, point, point, position, size};
    }
    // Covers the parent, inset by `margin` on every side.
    [[nodiscard]] static constexpr RectPlace Fill(float margin = 0.0f) {
        return {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {-2.0f * margin, -2.0f * margin}};
    }
};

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

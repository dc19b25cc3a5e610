/*
 * Builds the screens' widgets as small trees of game objects under a given parent. MakeRect
 * creates and places an object; plates, labels and icons add one graphic to it, and buttons and
 * toggles are put on a plate, with their label or icon as children. A control's base plate is the
 * one graphic that takes its presses, so they reach the component on the same object. The size in
 * a RectPlace serves twice, for the layout and for the pixel size of the generated sprite, which
 * is why stretched rectangles need separate care.
 */
#include "content/ui/ui_kit.h"

#include <algorithm>
#include <cmath>

namespace skyline::content {
namespace {

// One pixel per design unit, rounded, and at least 1, so a size of 0.4 still gives a picture one
// pixel wide.
int Pixels(float designUnits) { return std::max(1, static_cast<int>(std::lround(designUnits))); }

// Sets the pressed and disabled looks; the other states keep ColorBlock's defaults.
engine::ColorBlock PressLook() {
    engine::ColorBlock colours;
    colours.pressedColor = {0.72f, 0.72f, 0.72f, 1.0f};
    colours.disabledColor = {0.55f, 0.55f, 0.55f, 0.45f};
    return colours;
}

} // namespace

engine::GameObject* MakeRect(engine::Scene& scene, const std::string& name, engine::Transform* parent,
                             const RectPlace& place) {
    engine::GameObject* object = scene.CreateGameObject(name, parent);
    place.ApplyTo(*engine::RequireRectTransform(*object));
    return object;
}

engine::Image* MakePlate(engine::Scene& scene, const std::string& name, engine::Transform* parent,
                         const RectPlace& place, glm::vec4 colour, int radius, bool blocksPresses) {
    engine::GameObject* object = MakeRect(scene, name, parent, place);
    engine::Image* image = object->AddComponent<engine::Image>();
    // Stretched plates (anchors apart) have no fixed size; their corners stay square.
    const bool fixedSize = place.anchorMin == place.anchorMax;
    // For a stretched plate, size is a difference from the parent's extent, often zero or
    // negative, so it cannot serve as a sprite's size.
    if (radius > 0 && fixedSize) {
        // The sprite is white and is tinted by the colour below, so plates of equal size and
        // radius can share one whatever their colours.
        image->SetSprite(RoundedPlate(Pixels(place.size.x), Pixels(place.size.y), radius));
    }
    image->SetColor(colour);
    image->SetRaycastTarget(blocksPresses);
    return image;
}

engine::Text* MakeLabel(engine::Scene& scene, const std::string& name, engine::Transform* parent,
                        const RectPlace& place, const std::string& text, int fontSize, glm::vec4 colour,
                        engine::TextAnchor alignment) {
    engine::GameObject* object = MakeRect(scene, name, parent, place);
    engine::Text* label = object->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetColor(colour);
    label->SetAlignment(alignment);
    // A label never takes the press from the button or panel it sits on.
    label->SetRaycastTarget(false);
    return label;
}

engine::Image* MakeIcon(engine::Scene& scene, const std::string& name, engine::Transform* parent,
                        const RectPlace& place, Icon icon, glm::vec4 colour) {
    engine::GameObject* object = MakeRect(scene, name, parent, place);
    engine::Image* image = object->AddComponent<engine::Image>();
    // Icon pictures are square, so the longer side sets the resolution: a 40 x 60 place gets a 60
    // x 60 picture.
    image->SetSprite(IconSprite(icon, Pixels(std::max(place.size.x, place.size.y))));
    image->SetColor(colour);
    image->SetRaycastTarget(false);
    return image;
}

engine::Button* MakeButton(engine::Scene& scene, const std::string& name, engine::Transform* parent,
                           const RectPlace& place, const std::string& label, glm::vec4 colour, int fontSize) {
    engine::Image* plate =
        MakePlate(scene, name, parent, place, colour, Pixels(std::min(place.size.y * 0.3f, 48.0f)), true);
    engine::GameObject* object = plate->GetGameObject();
    engine::Button* button = object->AddComponent<engine::Button>();
    button->SetTargetGraphic(plate);
    button->SetColors(PressLook());
    // MakeIconButton passes an empty label to keep the middle free for its icon.
    if (!label.empty()) {
        MakeLabel(scene, "Label", object->GetTransform(), RectPlace::Fill(), label, fontSize, palette::White);
    }
    return button;
}

engine::Button* MakeIconButton(engine::Scene& scene, const std::string& name, engine::Transform* parent,
                               const RectPlace& place, Icon icon, glm::vec4 colour) {
    engine::Button* button = MakeButton(scene, name, parent, place, "", colour);
    // Measured on the shorter side so the icon fits either way: a 100 x 80 button gets an icon of
    // 49.6.
    const float side = std::min(place.size.x, place.size.y) * 0.62f;
    MakeIcon(scene, "Icon", button->GetTransform(), RectPlace::At({0.5f, 0.5f}, {0.0f, 0.0f}, {side, side}),
             icon, palette::White);
    return button;
}

engine::Toggle* MakeIconToggle(engine::Scene& scene, const std::string& name, engine::Transform* parent,
                               const RectPlace& place, Icon icon, glm::vec4 colour, glm::vec4 onColour) {
    // The same rule as MakeButton's, kept in a variable because both plates need equal corners to
    // cover each other exactly.
    const int radius = Pixels(std::min(place.size.y * 0.3f, 48.0f));
    engine::Image* plate = MakePlate(scene, name, parent, place, colour, radius, true);
    engine::Toggle* toggle = plate->GetGameObject()->AddComponent<engine::Toggle>();
    toggle->SetTargetGraphic(plate);
    toggle->SetColors(PressLook());
    // The toggle shows this plate only while it is on; the icon lies over both.
    engine::Image* on = MakePlate(scene, "On", plate->GetTransform(), RectPlace::Fill(), onColour, radius);
    // MakePlate gives a stretched plate no sprite, so the rounded one is set here from the
    // toggle's own size. This relies on place having a fixed size.
    on->SetSprite(RoundedPlate(Pixels(place.size.x), Pixels(place.size.y), radius));
    toggle->SetCheckmark(on);
    const float side = std::min(place.size.x, place.size.y) * 0.62f;
    MakeIcon(scene, "Icon", plate->GetTransform(), RectPlace::At({0.5f, 0.5f}, {0.0f, 0.0f}, {side, side}),
             icon, palette::White);
    return toggle;
}

// The row itself has no graphic, and the toggle sits on the track, a child of the row. To move or
// hide the whole switch, a caller has to go to the returned toggle's parent.
engine::Toggle* MakeSwitch(engine::Scene& scene, const std::string& name, engine::Transform* parent,
                           const RectPlace& place, const std::string& label, Icon icon, glm::vec4 onColour) {
    engine::GameObject* row = MakeRect(scene, name, parent, place);
    const float h = place.size.y;
    MakeIcon(scene, "Icon", row->GetTransform(),
             {{0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.0f}, {h * 0.8f, h * 0.8f}}, icon,
             palette::Ink);
    const glm::vec2 track{h * 1.9f, h * 0.9f};
    // Between the icon and the track, so a long label breaks onto a second line, not under the track.
    const float labelRight = track.x + h * 0.15f;
    MakeLabel(scene, "Label", row->GetTransform(),
              {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.5f}, {h, 0.0f}, {-(h + labelRight), 0.0f}}, label, 60,
              palette::Ink, engine::TextAnchor::MiddleLeft);

    const RectPlace trackPlace{{1.0f, 0.5f}, {1.0f, 0.5f}, {1.0f, 0.5f}, {0.0f, 0.0f}, track};
    engine::Image* offLook =
        MakePlate(scene, "Track", row->GetTransform(), trackPlace, palette::White, 0, true);
    // The off picture's track is grey whatever onColour is.
    offLook->SetSprite(SwitchSprite(false, Pixels(track.x), Pixels(track.y), onColour));
    engine::Toggle* toggle = offLook->GetGameObject()->AddComponent<engine::Toggle>();
    toggle->SetTargetGraphic(offLook);
    toggle->SetColors(PressLook());
    // The toggle shows this image only while it is on, over the off picture.
    engine::Image* on = MakePlate(scene, "On", offLook->GetTransform(), RectPlace::Fill(), palette::White, 0);
    // Both pictures have the same size and outline, so the on picture hides the off one, knob
    // included. On a 190 x 90 track the knob's centre is at 45 when off and at 145 when on.
    on->SetSprite(SwitchSprite(true, Pixels(track.x), Pixels(track.y), onColour));
    toggle->SetCheckmark(on);
    return toggle;
}

} // namespace skyline::content

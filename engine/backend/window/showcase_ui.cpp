/*
 * Builds a three-level UI tree in the given scene: a canvas, a button with a coloured plate under
 * it, and a text label under the button. The caller's handler is moved into the button's click
 * event, so this code keeps no state and no pointer to what it made.
 */
#include "engine/backend/window/showcase_ui.h"

#include "engine/backend/window/showcase_scene.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine::window {

// Each call creates another canvas, so call it once per scene. The captures of onClick have to
// stay valid for as long as the button can be pressed.
void BuildShowcaseButton(Scene& scene, std::function<void()> onClick) {
    GameObject* canvas = scene.CreateGameObject("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* buttonObject = scene.CreateGameObject(kShowcaseButton, canvas->GetTransform());
    RectTransform* place = RequireRectTransform(*buttonObject);
    // With both anchors at the bottom centre the rect does not stretch with its parent; the size
    // delta gives its full 220 by 72.
    place->SetAnchorMin({0.5f, 0.0f});
    place->SetAnchorMax({0.5f, 0.0f});
    place->SetSizeDelta({220.0f, 72.0f});
    place->SetAnchoredPosition({0.0f, 110.0f});
    Image* plate = buttonObject->AddComponent<Image>();
    plate->SetColor({0.16f, 0.38f, 0.85f, 1.0f});
    buttonObject->AddComponent<Button>()->OnClick().Add(std::move(onClick));

    GameObject* labelObject = scene.CreateGameObject("Text", buttonObject->GetTransform());
    RectTransform* labelPlace = RequireRectTransform(*labelObject);
    // The label spans its parent from corner to corner, and the zero size delta adds no border.
    labelPlace->SetAnchorMin({0.0f, 0.0f});
    labelPlace->SetAnchorMax({1.0f, 1.0f});
    labelPlace->SetSizeDelta({0.0f, 0.0f});
    Text* label = labelObject->AddComponent<Text>();
    label->SetText("Press me");
    label->SetFontSize(30);
    label->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    // The label must not take the press from its button.
    label->SetRaycastTarget(false);
}

} // namespace engine::window

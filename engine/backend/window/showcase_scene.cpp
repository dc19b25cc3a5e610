/*
 * Fills a scene in one call with a camera, a sun, boxes, a text mesh and a canvas button, and
 * keeps no state of its own. The raw pointers serve only while building; what lives on is the
 * button's click handler, which holds the press count and a reference to the title. Pressing the
 * button therefore changes text in the 3D scene, and the title has to be made before the button.
 */
#include "engine/backend/window/showcase_scene.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

#include <functional>
#include <memory>
#include <string>

namespace engine::window {
namespace {

// Returns a new material on each call, even for the same name and colour; to share one, keep the
// pointer and pass it on.
std::shared_ptr<Material> Coloured(const std::string& name, glm::vec4 colour) {
    auto material = Material::Create(name);
    material->SetColor(colour);
    return material;
}

// Mesh and material come by value and are moved into the renderer, so a caller that passes its own
// pointer, as the towers do, goes on sharing it.
GameObject* Solid(Scene& scene, const std::string& name, std::shared_ptr<Mesh> mesh,
                  std::shared_ptr<Material> material, glm::vec3 position) {
    GameObject* object = scene.CreateGameObject(name);
    object->GetTransform()->SetPosition(position);
    object->AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
    return object;
}

// A canvas with one button and its label, near the bottom of the screen.
void BuildButton(Scene& scene, std::function<void()> onClick) {
    GameObject* canvas = scene.CreateGameObject("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* buttonObject = scene.CreateGameObject(kShowcaseButton, canvas->GetTransform());
    RectTransform* place = RequireRectTransform(*buttonObject);
    place->SetAnchorMin({0.5f, 0.0f});
    place->SetAnchorMax({0.5f, 0.0f});
    place->SetSizeDelta({220.0f, 72.0f});
    place->SetAnchoredPosition({0.0f, 110.0f});
    Image* plate = buttonObject->AddComponent<Image>();
    plate->SetColor({0.16f, 0.38f, 0.85f, 1.0f});
    buttonObject->AddComponent<Button>()->OnClick().Add(std::move(onClick));

    GameObject* labelObject = scene.CreateGameObject("Text", buttonObject->GetTransform());
    RectTransform* labelPlace = RequireRectTransform(*labelObject);
    // Anchored to opposite corners of its parent with no size added, the label covers the whole
    // plate, so centring the text centres it on the button.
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

} // namespace

void BuildShowcaseScene(Scene& scene) {
    GameObject* camera = scene.CreateGameObject(kShowcaseCamera);
    camera->SetTag(Camera::kMainCameraTag);
    camera->GetTransform()->SetPosition({0.0f, 6.5f, -12.0f});
    // Comes after SetPosition, because the direction to the target depends on where the camera
    // stands.
    camera->GetTransform()->LookAt(glm::vec3(0.0f, 1.6f, 0.0f));
    Camera* view = camera->AddComponent<Camera>();
    view->SetFieldOfView(55.0f);
    view->SetBackgroundColor({0.55f, 0.72f, 0.86f, 1.0f});

    GameObject* sun = scene.CreateGameObject("Sun");
    sun->GetTransform()->SetEulerAngles({50.0f, 30.0f, 0.0f});
    sun->AddComponent<Light>();

    // The plate is 0.2 thick and centred at y = -0.1, so its top lies at y = 0, and everything
    // standing on it is placed at half its own height.
    Solid(scene, "Ground", meshes::Box({6.5f, 0.2f, 6.5f}), Coloured("Ground", {0.62f, 0.66f, 0.58f, 1.0f}),
          {0.0f, -0.1f, 0.0f});
    // One mesh and material for the three towers behind, so they draw as one instanced batch.
    auto tower = meshes::BevelledBox({1.2f, 1.0f, 1.2f}, 0.08f);
    // Made outside the loop, as a call to Coloured for each tower would give each its own material
    // and split the batch.
    auto towerMaterial = Coloured("Tower", {0.95f, 0.78f, 0.35f, 1.0f});
    for (int i = 0; i < 3; ++i) {
        // Heights are 1.5, 2.5 and 3.5 at x = -1.9, 0 and 1.9, with centres at y = 0.75, 1.25 and
        // 1.75.
        float height = 1.5f + float(i);
        GameObject* t =
            Solid(scene, "Tower", tower, towerMaterial, {-1.9f + 1.9f * float(i), height * 0.5f, 1.8f});
        // The shared mesh is 1 high, so the y scale is the tower's height.
        t->GetTransform()->SetLocalScale({1.0f, height, 1.0f});
    }
    Solid(scene, kShowcaseBox, meshes::Box({1.6f, 1.6f, 1.6f}), Coloured("Box", {0.85f, 0.18f, 0.15f, 1.0f}),
          {0.0f, 0.8f, -1.0f});

    GameObject* title = scene.CreateGameObject(kShowcaseTitle);
    title->GetTransform()->SetPosition({0.0f, 5.0f, 1.8f});
    TextMesh* text = title->AddComponent<TextMesh>();
    text->SetText("Skyline");
    text->SetCharacterSize(1.0f);
    text->SetColor({1.0f, 1.0f, 1.0f, 1.0f});

    Ref<TextMesh> titleRef(text);
    // Shared because a std::function may be copied: all copies of the handler then count on the
    // same number.
    auto clicks = std::make_shared<int>(0);
    BuildButton(scene, [titleRef, clicks] {
        ++*clicks;
        Log("SHOWCASE: button pressed " + std::to_string(*clicks) + (*clicks == 1 ? " time" : " times"));
        // When the title is gone, presses are still counted and logged.
        if (TextMesh* t = titleRef.Get()) {
            t->SetText("Pressed " + std::to_string(*clicks));
        }
    });
}

} // namespace engine::window

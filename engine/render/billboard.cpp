#include "engine/render/billboard.h"

#include "engine/core/transform.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"

namespace engine {

void Billboard::LateUpdate() {
    // The camera drawn last over the screen's middle is the view in use (a top view over the main).
    const glm::vec2 middle{static_cast<float>(Screen::Width()) / 2.0f,
                           static_cast<float>(Screen::Height()) / 2.0f};
    Camera* camera = Camera::TopmostAt(middle);
    if (!camera) {
        camera = Camera::Main();
    }
    if (!camera) {
        return;
    }
    Transform* transform = GetTransform();
    const Transform* view = camera->GetTransform();
    if (_facing == Facing::FaceCamera) {
        transform->SetRotation(view->Rotation());
        return;
    }
    const Transform* parent = transform->Parent();
    const glm::vec3 up = parent ? glm::normalize(parent->Up()) : glm::vec3(0, 1, 0);
    // Up the screen, laid into the plane; seen edge-on the camera's forward still says which way
    // is away from the viewer.
    glm::vec3 along = view->Up() - up * glm::dot(view->Up(), up);
    if (glm::dot(along, along) < 1e-6f) {
        along = view->Forward() - up * glm::dot(view->Forward(), up);
    }
    transform->SetRotation(LookRotation(-up, along));
}

void Billboard::Fields(FieldVisitor& visit) { visit("facing", _facing); }

} // namespace engine

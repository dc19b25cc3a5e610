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
    if (camera) {
        GetTransform()->SetRotation(camera->GetTransform()->Rotation());
    }
}

} // namespace engine

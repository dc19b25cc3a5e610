// A billboard turns like the view the player looks through, whatever its parent's turn: the main
// camera, or a camera drawn over it such as a top view.
#include "engine/backend/headless/headless_world.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/render/billboard.h"
#include "engine/render/camera.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

using namespace engine;

namespace {

// The same rotation: unit quaternions q and -q turn alike.
bool SameTurn(glm::quat a, glm::quat b) { return std::abs(glm::dot(a, b)) > 0.9999f; }

Camera* MakeCamera(const char* name, glm::vec3 at, float depth) {
    GameObject* object = CreateGameObject(name);
    object->GetTransform()->SetPosition(at);
    object->GetTransform()->LookAt(glm::vec3(0.0f));
    auto* camera = object->AddComponent<Camera>();
    camera->SetDepth(depth);
    return camera;
}

TEST(Billboard, TurnsLikeTheCameraDrawnLastWhateverItsParentsTurn) {
    HeadlessWorld world;
    Camera* main = MakeCamera("Main", {-3.0f, 5.0f, -4.0f}, 0.0f);
    main->GetGameObject()->SetTag(Camera::kMainCameraTag);
    Camera* top = MakeCamera("Top", {0.0f, 9.0f, -0.01f}, 1.0f);
    top->GetGameObject()->SetActive(false);

    GameObject* board = CreateGameObject("Board");
    board->GetTransform()->SetEulerAngles({20.0f, 180.0f, 0.0f}); // turned round and tilted by a drag
    GameObject* sign = CreateGameObject("Sign", board->GetTransform());
    sign->GetTransform()->SetLocalPosition({0.0f, 0.0f, -2.0f});
    sign->AddComponent<Billboard>();

    world.Step();
    EXPECT_TRUE(SameTurn(sign->GetTransform()->Rotation(), main->GetTransform()->Rotation()));
    EXPECT_FALSE(SameTurn(sign->GetTransform()->LocalRotation(), main->GetTransform()->Rotation()));

    top->GetGameObject()->SetActive(true);
    world.Step();
    EXPECT_TRUE(SameTurn(sign->GetTransform()->Rotation(), top->GetTransform()->Rotation()));
    EXPECT_NEAR(
        glm::distance(sign->GetTransform()->Position(), board->GetTransform()->TransformPoint({0, 0, -2})),
        0.0f, 1e-5f)
        << "only the turn is set";
}

} // namespace

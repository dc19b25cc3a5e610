// A billboard turns like the view the player looks through, whatever its parent's turn: the main
// camera, or a camera drawn over it such as a top view. One lying flat stays in its parent's plane
// and turns only so that it reads up the screen.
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

TEST(Billboard, LyingFlatStaysInItsParentsPlaneAndReadsUpTheScreen) {
    HeadlessWorld world;
    Camera* main = MakeCamera("Main", {-3.0f, 5.0f, -4.0f}, 0.0f);
    main->GetGameObject()->SetTag(Camera::kMainCameraTag);
    GameObject* block = CreateGameObject("Block");
    block->GetTransform()->SetEulerAngles({10.0f, 130.0f, 0.0f});
    GameObject* top = CreateGameObject("Numeral", block->GetTransform());
    top->AddComponent<Billboard>(Billboard::Facing::LieFlat);

    for (glm::vec3 eye :
         {glm::vec3(-3.0f, 5.0f, -4.0f), glm::vec3(4.0f, 3.0f, 1.0f), glm::vec3(0.5f, 6.0f, 5.0f)}) {
        main->GetTransform()->SetPosition(eye);
        main->GetTransform()->LookAt(glm::vec3(0.0f));
        world.Step();
        const Transform* t = top->GetTransform();
        const Transform* view = main->GetTransform();
        EXPECT_NEAR(glm::dot(t->Forward(), -block->GetTransform()->Up()), 1.0f, 1e-4f) << "face up, flat";
        // Up the screen: its +y points away from the viewer, its +x to the screen's right.
        EXPECT_GT(glm::dot(t->Up(), view->Up()), 0.3f);
        EXPECT_GT(glm::dot(t->Right(), view->Right()), 0.9f);
    }

    // Straight above, it turns just like the camera.
    main->GetTransform()->SetPosition(block->GetTransform()->Up() * 8.0f);
    main->GetTransform()->LookAt(glm::vec3(0.0f), block->GetTransform()->Forward());
    world.Step();
    EXPECT_TRUE(SameTurn(top->GetTransform()->Rotation(), main->GetTransform()->Rotation()));
}

} // namespace

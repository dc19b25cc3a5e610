/*
 * Checks the camera's conversions between world and screen, the settings behind its projection,
 * and the lookup of cameras in the scene. The fixture's screen is 1000 by 500, so its centre is
 * (500, 250) and its aspect is 2, and many expected values rest on that. Conversions are tested as
 * round trips and against points worked out by hand. A projection matrix can come from the
 * settings or be assigned directly, and the tests keep these two sources apart.
 */
#include "engine/backend/headless/headless_world.h"
#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "support/vector_expect.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

using namespace engine;

namespace {

// Allows an error of 1e-3, because many of the compared points have passed through a projection
// and its inverse.
void ExpectNear(glm::vec3 a, glm::vec3 b) { testing_support::ExpectNear(a, b, 1e-3f); }

// glm indexes matrices by column first, so a[c][r] is row r of column c.
void ExpectSameMatrix(const glm::mat4& a, const glm::mat4& b) {
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            EXPECT_NEAR(a[c][r], b[c][r], 1e-5f) << "column " << c << " row " << r;
        }
    }
}

struct CameraWorld : ::testing::Test {
    HeadlessWorld world{1000, 500};

    // The camera is off the origin and turned about all three axes, so a swapped axis or a wrong
    // sign cannot cancel out.
    Camera* MakeCamera(const std::string& name = "cam") {
        auto* go = CreateGameObject(name);
        go->GetTransform()->SetPosition({1, 2, -10});
        go->GetTransform()->SetEulerAngles({20, 30, 5});
        return go->AddComponent<Camera>();
    }
};

} // namespace

TEST_F(CameraWorld, ScreenRaysAndWorldToScreenAgreeBothWaysInEitherMode) {
    Camera* cam = MakeCamera();
    // The viewport is given in fractions of the screen and covers x from 250 to 750 over the full
    // height. The sample points below lie inside it.
    cam->SetViewport({0.25f, 0.0f, 0.5f, 1.0f});
    for (bool ortho : {false, true}) {
        SCOPED_TRACE(ortho ? "orthographic" : "perspective");
        cam->SetOrthographic(ortho);
        for (glm::vec2 screen :
             {glm::vec2(500, 250), glm::vec2(260, 10), glm::vec2(740, 490), glm::vec2(300, 400)}) {
            Ray ray = cam->ScreenPointToRay(screen);
            // Points at different distances along one ray must come back to the same pixel.
            for (float along : {1.0f, 25.0f}) {
                glm::vec3 back = cam->WorldToScreenPoint(ray.GetPoint(along));
                EXPECT_NEAR(back.x, screen.x, 1e-2f);
                EXPECT_NEAR(back.y, screen.y, 1e-2f);
            }
        }
        for (glm::vec3 world : {glm::vec3(0, 0, 0), glm::vec3(4, -1, 3), glm::vec3(-2, 5, 8)}) {
            glm::vec3 screen = cam->WorldToScreenPoint(world);
            // The z of the screen point carries the depth, without which the way back to a single
            // world point would be undefined.
            ExpectNear(cam->ScreenToWorldPoint(screen), world);
            Ray ray = cam->ScreenPointToRay(glm::vec2(screen));
            glm::vec3 offset = world - ray.origin;
            // The ray passes through the point: no part of the offset lies across the ray.
            ExpectNear(offset - ray.direction * glm::dot(offset, ray.direction), glm::vec3(0.0f));
            // The check above would also pass for a point behind the origin, so the direction is
            // tested separately.
            EXPECT_GT(glm::dot(offset, ray.direction), 0.0f);
        }
    }
}

TEST_F(CameraWorld, LooksAlongPlusZWithItsPlusXOnTheRightOfTheScreen) {
    auto* go = CreateGameObject("cam");
    go->GetTransform()->SetEulerAngles({0, 90, 0}); // looking along +x; its right is -z
    auto* cam = go->AddComponent<Camera>();

    Ray centre = cam->ScreenPointToRay({500, 250});
    ExpectNear(centre.direction, {1, 0, 0});
    // Rays start on the near plane, not at the camera's position.
    EXPECT_NEAR(centre.origin.x, cam->NearClipPlane(), 1e-4f);

    glm::vec3 right = cam->WorldToScreenPoint({10, 0, -1});
    glm::vec3 above = cam->WorldToScreenPoint({10, 1, 0});
    // The point at z = -1 lies on the camera's right, and screen x grows to the right. Screen y
    // grows upwards, as the point above shows.
    EXPECT_GT(right.x, 500.0f);
    EXPECT_NEAR(right.y, 250.0f, 1e-3f);
    EXPECT_GT(above.y, 250.0f);
    // The depth is measured along the view axis: 10 here, not the straight distance of about
    // 10.05.
    EXPECT_NEAR(right.z, 10.0f, 1e-4f);
    EXPECT_LT(cam->WorldToScreenPoint({-3, 0, 0}).z, 0.0f); // behind
}

TEST_F(CameraWorld, ProjectionFollowsFieldOfViewAspectAndOrthographicSize) {
    auto* cam = CreateGameObject("cam")->AddComponent<Camera>();
    cam->SetFieldOfView(90.0f);
    EXPECT_FLOAT_EQ(cam->Aspect(), 2.0f);
    // A point at 45 degrees up, at the top edge of a 90 degree view.
    EXPECT_NEAR(cam->WorldToScreenPoint({0, 5, 5}).y, 500.0f, 1e-2f);
    // At 90 degrees the view is as high above its axis as it is deep. With aspect 2 it is twice as
    // wide, so x = 10 at depth 5 is the right edge.
    EXPECT_NEAR(cam->WorldToScreenPoint({10, 0, 5}).x, 1000.0f, 1e-2f);

    cam->SetOrthographic(true);
    cam->SetOrthographicSize(2.0f);
    // The orthographic size is half the view's height, so y = 2 is the top edge at any depth, and
    // half the width is 2 * 2 = 4.
    EXPECT_NEAR(cam->WorldToScreenPoint({0, 2, 50}).y, 500.0f, 1e-2f);
    EXPECT_NEAR(cam->WorldToScreenPoint({-4, 0, 3}).x, 0.0f, 1e-2f);
    Ray corner = cam->ScreenPointToRay({1000, 500});
    ExpectNear(corner.direction, {0, 0, 1});
    // Orthographic rays are parallel, so it is the origin that moves with the pixel, here to the
    // corner of the near plane.
    ExpectNear(corner.origin, {4, 2, cam->NearClipPlane()});
}

TEST_F(CameraWorld, AssignedProjectionHoldsUntilReset) {
    Camera* cam = MakeCamera();
    const glm::mat4 perspective = cam->ProjectionMatrix();
    const glm::mat4 assigned = glm::perspective(glm::radians(20.0f), 1.0f, 1.0f, 50.0f);

    cam->SetProjectionMatrix(assigned);
    // These setters must not disturb the assigned matrix, yet the orthographic choice is
    // remembered and shows after the reset.
    cam->SetFieldOfView(80.0f);
    cam->SetOrthographic(true);
    world.Step();
    EXPECT_TRUE(cam->HasAssignedProjection());
    ExpectSameMatrix(cam->ProjectionMatrix(), assigned);
    // Rays follow the matrix in effect.
    glm::vec3 screen = cam->WorldToScreenPoint({3, 1, 4});
    ExpectNear(cam->ScreenToWorldPoint(screen), {3, 1, 4});

    cam->ResetProjectionMatrix();
    EXPECT_FALSE(cam->HasAssignedProjection());
    const glm::mat4 ortho = cam->ProjectionMatrix();
    EXPECT_FLOAT_EQ(ortho[3][3], 1.0f); // orthographic: no perspective divide
    cam->SetOrthographic(false);
    cam->SetFieldOfView(60.0f);
    ExpectSameMatrix(cam->ProjectionMatrix(), perspective);
}

TEST_F(CameraWorld, RefusesSettingsThatCannotMakeAProjection) {
    LogCapture log;
    ScopedQuietLog quiet;
    Camera* cam = MakeCamera();
    const glm::mat4 before = cam->ProjectionMatrix();
    cam->SetFieldOfView(0.0f);
    cam->SetFieldOfView(180.0f);
    cam->SetFieldOfView(std::nanf(""));
    cam->SetNearClipPlane(-1.0f);
    cam->SetFarClipPlane(0.0f);
    cam->SetOrthographicSize(0.0f);
    cam->SetViewport({2.0f, 0.0f, 1.0f, 1.0f});
    cam->SetProjectionMatrix(glm::mat4(0.0f));
    // Three fields of view are refused, then one value apiece for near plane, far plane,
    // orthographic size, viewport and matrix. The zero matrix has no inverse, so no ray could be
    // made from it.
    EXPECT_EQ(log.Count(LogLevel::Warning), 8);
    EXPECT_FALSE(cam->HasAssignedProjection());
    ExpectSameMatrix(cam->ProjectionMatrix(), before);

    // A far plane before the near one still gives an invertible projection.
    cam->SetNearClipPlane(5.0f);
    // Each distance is acceptable alone, so neither is refused; it is their order that the
    // projection has to cope with.
    cam->SetFarClipPlane(1.0f);
    Ray ray = cam->ScreenPointToRay({500, 250});
    EXPECT_TRUE(std::isfinite(ray.direction.x) && std::isfinite(ray.origin.z));
}

TEST_F(CameraWorld, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera* untagged = MakeCamera("plain");
    Camera* first = MakeCamera("first");
    Camera* second = MakeCamera("second");
    first->GetGameObject()->SetTag("MainCamera");
    second->GetGameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), first);

    first->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), second);
    second->GetGameObject()->SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    first->SetEnabled(true);
    EXPECT_EQ(Camera::Main(), first);

    Destroy(first->GetGameObject());
    world.Step();
    EXPECT_EQ(Camera::Main(), nullptr);
    // The untagged camera was never the main one but is listed. The second camera is left out
    // because its object is inactive.
    EXPECT_EQ(Camera::AllCameras(), std::vector<Camera*>{untagged});
}

TEST_F(CameraWorld, AllCamerasComeInDepthOrder) {
    Camera* a = MakeCamera("a");
    Camera* b = MakeCamera("b");
    Camera* c = MakeCamera("c");
    a->SetDepth(1.0f);
    b->SetDepth(-1.0f);
    // The third camera keeps the default depth, which sorts between -1 and 1.
    EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{b, c, a}));
    c->SetDepth(1.0f); // ties keep creation order
    EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{b, a, c}));
}

TEST_F(CameraWorld, CopyHasTheSettingsButNotTheAssignedProjection) {
    Camera* cam = MakeCamera();
    cam->SetFieldOfView(35.0f);
    cam->SetProjectionMatrix(glm::ortho(-1.0f, 1.0f, -1.0f, 1.0f, 0.1f, 10.0f));
    auto* copy = Instantiate(*cam);
    EXPECT_FLOAT_EQ(copy->FieldOfView(), 35.0f);
    // The copy builds its projection from the copied settings, so changes to its field of view
    // take effect straight away.
    EXPECT_FALSE(copy->HasAssignedProjection());
    EXPECT_EQ(Camera::AllCameras().size(), 2u);
}

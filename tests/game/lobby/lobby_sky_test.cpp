/*
 * Slides the lobby's camera along the row of previews and checks that the sky colour and the
 * sunlight follow its position. Enter() hangs the sky component on a sun object with two looks,
 * and CameraAt() places the camera in units of the preview interval and runs one frame, after
 * which the camera's background and the light can be read.
 */
#include "game/lobby/lobby_sky.h"

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"
#include "game/lobby/lobby_world.h"

#include <gtest/gtest.h>

namespace {

using lobby_testing::LobbyInterval;
using lobby_testing::LobbyWorld;
using skyline::SkyLook;

struct LobbySkyTest : LobbyWorld, ::testing::Test {
    skyline::LobbySky* sky = nullptr;
    engine::Light* sun = nullptr;

    // The table's stages have the themes T100, T101, ...; T102 has no look of its own.
    void Enter() {
        configure = [this](skyline::Lobby& lobby) {
            engine::GameObject* sunObject = engine::CreateGameObject("Sun");
            sun = sunObject->AddComponent<engine::Light>();
            sky = sunObject->AddComponent<skyline::LobbySky>();
            sky->_camera = lobby._camera;
            sky->_sun = sun;
            sky->_interval = LobbyInterval;
            sky->_looks = {
                SkyLook{"T100", {1, 0, 0}, {1, 1, 1}, 1.0f, {0.2f, 0.2f, 0.2f}, {0.1f, 0.1f, 0.1f}},
                SkyLook{"T101", {0, 0, 1}, {0, 0, 1}, 0.5f, {0.4f, 0.4f, 0.4f}, {0.3f, 0.3f, 0.3f}}};
        };
        EnterLobby(4, 3, 0);
    }
    void CameraAt(float intervals) {
        lobby->_camera->GetTransform()->SetLocalPosition({intervals * LobbyInterval, 6.0f, -12.0f});
        // The lobby starts a slide of its own on entering. Left running, it would move the camera
        // away again during the step below.
        engine::KillTweens(*lobby->_camera->GetTransform());
        world.Step();
    }
};

} // namespace

TEST_F(LobbySkyTest, TheSkyAndSunBlendFromOneStagesThemeToTheNextAsTheCameraSlides) {
    Enter();
    struct Case {
        float at;
        glm::vec3 sky;
        float intensity;
    };
    // At 0.25 a quarter of the way is blended: red 1 - 0.25 = 0.75, blue 0.25, intensity 1 + 0.25
    // x (0.5 - 1) = 0.875. At -1, before the first stage, the first look holds and nothing is
    // extrapolated.
    for (const Case& c : {Case{0.0f, {1, 0, 0}, 1.0f}, Case{0.25f, {0.75f, 0, 0.25f}, 0.875f},
                          Case{1.0f, {0, 0, 1}, 0.5f}, Case{-1.0f, {1, 0, 0}, 1.0f}}) {
        SCOPED_TRACE(c.at);
        CameraAt(c.at);
        const glm::vec4 background = lobby->_camera->BackgroundColor();
        EXPECT_NEAR(background.r, c.sky.r, 1e-4f);
        EXPECT_NEAR(background.b, c.sky.b, 1e-4f);
        EXPECT_NEAR(sun->Intensity(), c.intensity, 1e-4f);
    }
}

TEST_F(LobbySkyTest, AThemeWithoutALookShowsTheFirstWithOneWarning) {
    Enter();
    engine::LogCapture log;
    CameraAt(2.0f);
    // The second frame at the same place needs the missing look again and must not warn again.
    CameraAt(2.0f);
    EXPECT_NEAR(lobby->_camera->BackgroundColor().r, 1.0f, 1e-4f);
    EXPECT_EQ(log.CountContaining(engine::LogLevel::Warning, "T102"), 1);
}

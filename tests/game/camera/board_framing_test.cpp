/*
 * Frames a board centred on the world origin and measures in pixels where it lands on the screen.
 * The fixture puts a BoardFraming on the camera's object and points it at a BoardArea. The tests
 * change the screen, the area or the camera, step the world so that the framing can react, and
 * project points with WorldToScreenPoint. The origin must fall on the area's centre, and half the
 * design frame must measure half of the area's shorter side.
 */
#include "game/camera/board_framing.h"

#include "engine/backend/headless/headless_world.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_place.h"
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace skyline;
using engine::RectPlace;

namespace {

constexpr float kDistance = 10.0f;
constexpr float kDesignFov = 40.0f;

// A camera kDistance from the origin looking down at it, framed into an area of a full-screen canvas.
struct Framed : ::testing::Test {
    engine::HeadlessWorld world{540, 1170};
    engine::Camera* camera = nullptr;
    engine::RectTransform* area = nullptr;

    void SetUp() override {
        engine::GameObject* canvas = engine::CreateGameObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* areaObject = engine::CreateGameObject("Area", canvas->GetTransform());
        area = engine::RequireRectTransform(*areaObject);
        RectPlace::Fill().ApplyTo(*area);
        engine::GameObject* eye = engine::CreateGameObject("Camera");
        // 8 up and 6 back make a 3-4-5 triangle, so the camera lies exactly 10 from the origin,
        // the value FocusDistance gets below.
        eye->GetTransform()->SetPosition({0.0f, kDistance * 0.8f, -kDistance * 0.6f});
        eye->GetTransform()->LookAt({0.0f, 0.0f, 0.0f});
        camera = eye->AddComponent<engine::Camera>();
        camera->SetFieldOfView(kDesignFov);
        auto* framing = eye->AddComponent<BoardFraming>();
        framing->_area = areaObject->AddComponent<BoardArea>();
        framing->FocusDistance = kDistance;
    }

    // Pixels from the board's centre to a point half the design frame's width to its right.
    float HalfFrameOnScreen() const {
        const float halfWidth =
            kDistance * std::tan(glm::radians(kDesignFov) / 2.0f) * BoardFraming::DesignAspect;
        // A step along the camera's own right axis keeps the point at the centre's depth, so
        // perspective scales both alike and the difference in x is a true width.
        const glm::vec3 right = camera->GetTransform()->Right();
        const glm::vec3 centre = camera->WorldToScreenPoint({0.0f, 0.0f, 0.0f});
        return camera->WorldToScreenPoint(right * halfWidth).x - centre.x;
    }
};

} // namespace

TEST_F(Framed, TheDesignFrameSpansTheAreasShortSideAroundItsCentreInEveryShape) {
    struct Case {
        glm::ivec2 screen;
        engine::Rect area; // bottom-left origin
    };
    const Case cases[] = {
        {{540, 1170}, {0, 0, 540, 1170}},   // the design: unchanged
        {{1280, 720}, {200, 20, 800, 680}}, // beside two columns, off the centre
        {{768, 1024}, {0, 300, 768, 650}},  // over a band at the bottom
        {{540, 1170}, {0, 0, 540, 1170}},   // back: the design's framing again
    };
    // The camera carries over from case to case, so a framing that built on its own last result
    // instead of the design view would drift and miss the last row.
    for (const Case& c : cases) {
        engine::Screen::SetSize(c.screen.x, c.screen.y);
        RectPlace::Pinned(engine::edge::BottomLeft, c.area.Min(), c.area.Size()).ApplyTo(*area);
        world.Step();
        const glm::vec3 centre = camera->WorldToScreenPoint({0.0f, 0.0f, 0.0f});
        EXPECT_NEAR(centre.x, c.area.Center().x, 0.5f) << c.screen.x;
        EXPECT_NEAR(centre.y, c.area.Center().y, 0.5f) << c.screen.x;
        EXPECT_NEAR(HalfFrameOnScreen(), std::min(c.area.width, c.area.height) / 2.0f, 0.5f) << c.screen.x;
    }
    EXPECT_NEAR(camera->FieldOfView(), kDesignFov, 1e-3f);
}

TEST_F(Framed, AFieldOfViewTheSceneSetsLaterBecomesTheDesignAndTheOrthographicViewFollowsToo) {
    engine::Screen::SetSize(1280, 720);
    RectPlace::Pinned(engine::edge::BottomLeft, {200, 20}, {800, 680}).ApplyTo(*area);
    world.Step();
    // The framing has already fitted the view to this area, so the value set here must be taken as
    // a new design and fitted again, not left on the camera as it is.
    camera->SetFieldOfView(kDesignFov); // as the director sets its board size's view in its Start
    world.Step();
    EXPECT_NEAR(HalfFrameOnScreen(), 340.0f, 0.5f);

    camera->SetOrthographic(true);
    // Half the height a 40 degree view covers at distance 10, about 3.64 units, so the same design
    // frame must again give min(800, 680) / 2 = 340 pixels.
    camera->SetOrthographicSize(kDistance * std::tan(glm::radians(kDesignFov) / 2.0f));
    world.Step();
    EXPECT_NEAR(HalfFrameOnScreen(), 340.0f, 0.5f);
    EXPECT_NEAR(camera->WorldToScreenPoint({0.0f, 0.0f, 0.0f}).x, 600.0f, 0.5f);
}

TEST_F(Framed, OnceThePlayAreaIsHiddenTheViewGlidesToTheCityArea) {
    engine::Screen::SetSize(1280, 720);
    RectPlace::Pinned(engine::edge::BottomLeft, {200, 20}, {800, 680}).ApplyTo(*area);
    engine::GameObject* canvas = area->ParentRectTransform()->GetGameObject();
    engine::GameObject* cityObject = engine::CreateGameObject("City", canvas->GetTransform());
    RectPlace::Pinned(engine::edge::BottomLeft, {0, 320}, {1280, 400})
        .ApplyTo(*engine::RequireRectTransform(*cityObject));
    auto* framing = camera->GetComponent<BoardFraming>();
    framing->_cityArea = cityObject->AddComponent<BoardArea>();
    framing->GlideSeconds = 0.5f;
    world.Step();
    EXPECT_NEAR(camera->WorldToScreenPoint({0, 0, 0}).y, 360.0f, 0.5f);

    area->GetGameObject()->SetActive(false); // the HUD goes when the city stands
    world.StepSeconds(0.25);
    // The centre travels from 20 + 680 / 2 = 360 to 320 + 400 / 2 = 520; bounds 10 pixels inside
    // both ends rule out a jump as well as a standstill.
    const float halfway = camera->WorldToScreenPoint({0, 0, 0}).y;
    EXPECT_GT(halfway, 370.0f);
    EXPECT_LT(halfway, 510.0f);
    world.StepSeconds(0.5);
    EXPECT_NEAR(camera->WorldToScreenPoint({0, 0, 0}).x, 640.0f, 0.5f);
    EXPECT_NEAR(camera->WorldToScreenPoint({0, 0, 0}).y, 520.0f, 0.5f);
    EXPECT_NEAR(HalfFrameOnScreen(), 200.0f, 0.5f);
}

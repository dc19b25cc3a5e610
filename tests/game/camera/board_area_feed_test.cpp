/*
 * Steps a headless world and checks the rectangle that BoardAreaFeed hands to the BoardFraming
 * beside it. The fixture places two BoardArea rectangles on one canvas and wires them to the feed;
 * the test then reshapes the first, hides it and reads the framing's area after stepping. A new
 * shape of the play area must arrive within one step, while the switch to the city's area takes
 * the glide time.
 */
#include "game/camera/board_area_feed.h"

#include "engine/backend/headless/headless_world.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_place.h"
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

using namespace skyline;
using engine::RectPlace;

namespace {

// The play area and the city's on a full-screen canvas, fed to a framing.
struct Fed : ::testing::Test {
    engine::HeadlessWorld world{1280, 720};
    engine::RectTransform* play = nullptr;
    BoardFraming* framing = nullptr;

    BoardArea* Area(const char* name, engine::Rect at) {
        engine::GameObject* go = engine::CreateGameObject(name, canvas->GetTransform());
        RectPlace::Pinned(engine::edge::BottomLeft, at.Min(), at.Size())
            .ApplyTo(*engine::RequireRectTransform(*go));
        return go->AddComponent<BoardArea>();
    }

    // Created by its initialiser, so it must stay declared after world, which is constructed
    // first.
    engine::GameObject* canvas = engine::CreateGameObject("Canvas");

    void SetUp() override {
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* managers = engine::CreateGameObject("Managers");
        framing = managers->AddComponent<BoardFraming>();
        auto* feed = managers->AddComponent<BoardAreaFeed>();
        feed->_framing = framing;
        BoardArea* playArea = Area("Play", {200, 20, 800, 680});
        play = playArea->GetComponent<engine::RectTransform>();
        feed->_play = playArea;
        feed->_city = Area("City", {0, 320, 1280, 400});
        feed->GlideSeconds = 0.5f;
    }
};

} // namespace

TEST_F(Fed, TheFramingFollowsThePlayAreaAtOnceAndGlidesToTheCitysWhenThePlayAreaGoes) {
    world.Step();
    EXPECT_EQ(framing->BoardArea(), (engine::Rect{200, 20, 800, 680}));
    RectPlace::Pinned(engine::edge::BottomLeft, {100, 40}, {600, 600}).ApplyTo(*play); // a new shape
    world.Step();
    EXPECT_EQ(framing->BoardArea(), (engine::Rect{100, 40, 600, 600}));

    play->GetGameObject()->SetActive(false); // the HUD goes when the city stands
    world.StepSeconds(0.25);
    // Half of the 0.5 second glide: y is on its way from 40 to 320, width from 600 to 1280. Loose
    // bounds leave the easing open.
    const engine::Rect halfway = framing->BoardArea();
    EXPECT_GT(halfway.y, 40.0f);
    EXPECT_LT(halfway.y, 320.0f);
    EXPECT_GT(halfway.width, 600.0f);
    world.StepSeconds(0.5);
    EXPECT_EQ(framing->BoardArea(), (engine::Rect{0, 320, 1280, 400}));
}

/*
 * Checks that a child takes one of two places depending on whether the screen is taller or wider,
 * and shrinks when its parent is too small. The fixture sets both places; the tests change the
 * screen size or a place and step one frame before reading the bounds.
 */
#include "game/ui/shape_place.h"

#include "engine/backend/headless/headless_world.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/input/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

using namespace skyline;
using engine::RectPlace;

namespace {

// A 1000 x 600 parent pinned to the screen's bottom-left corner, and a child placed by shape.
struct Placed : ::testing::Test {
    // Taller than wide, so the tall place applies first.
    engine::HeadlessWorld world{540, 1170};
    engine::RectTransform* parent = nullptr;
    engine::RectTransform* child = nullptr;
    ShapePlace* place = nullptr;

    void SetUp() override {
        engine::GameObject* canvas = engine::CreateGameObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        parent = engine::RequireRectTransform(*engine::CreateGameObject("Parent", canvas->GetTransform()));
        RectPlace::Pinned(engine::edge::BottomLeft, {0, 0}, {1000, 600}).ApplyTo(*parent);
        engine::GameObject* go = engine::CreateGameObject("Child", parent->GetTransform());
        child = engine::RequireRectTransform(*go);
        place = go->AddComponent<ShapePlace>();
        // In the 1000 x 600 parent this centres at 500 - 150 = 350 across, 20 up. The wide place
        // lands at 1000 - 20 - 100 = 880 and (600 - 300) / 2 = 150.
        place->tall = RectPlace::Pinned(engine::edge::Bottom, {0, 20}, {300, 100});
        place->wide = RectPlace::Pinned(engine::edge::Right, {-20, 0}, {100, 300});
    }
};

} // namespace

TEST_F(Placed, TakesThePlaceOfTheScreensShapeOnTheFrameTheScreenTurns) {
    world.Step();
    EXPECT_EQ(child->GetScreenBounds(), (engine::Rect{350, 20, 300, 100}));
    engine::Screen::SetSize(1280, 720);
    world.Step();
    EXPECT_EQ(child->GetScreenBounds(), (engine::Rect{880, 150, 100, 300}));
    engine::Screen::SetSize(540, 1170);
    world.Step();
    EXPECT_EQ(child->GetScreenBounds(), (engine::Rect{350, 20, 300, 100}));
}

TEST_F(Placed, AFitMarginShrinksWhatTheParentCannotHoldAndNothingElse) {
    place->fitMargin = 50;
    place->tall = RectPlace::At(engine::edge::Centre, {0, 0}, {1800, 250});
    world.Step();
    // 900 of room across for 1800: half size, about the centre.
    EXPECT_FLOAT_EQ(child->LocalScale().x, 0.5f);
    EXPECT_EQ(child->GetScreenBounds(), (engine::Rect{50, 237.5f, 900, 125}));
    // 800 x 400 fits the 900 x 500 left inside the margins, so the scale returns to 1 and is not
    // raised to fill the room.
    place->tall = RectPlace::At(engine::edge::Centre, {0, 0}, {800, 400});
    world.Step();
    EXPECT_FLOAT_EQ(child->LocalScale().x, 1.0f);
}

/*
 * Checks the list BuildUiDrawList makes from a UI scene: which graphics are in it, in what order,
 * and with what colour, text settings and screen position. Both tests build their canvases inside
 * a HeadlessWorld, step it once and then read the list. Describe turns draws into short strings,
 * so that one comparison covers order and content together.
 */
#include "engine/backend/headless/headless_world.h"
#include "engine/ui/ui_draw.h"
#include "engine/ui/ui_scene.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace ui_scene;

namespace {

std::string Describe(const UiDraw& draw) {
    if (auto* image = std::get_if<UiImageDraw>(&draw)) {
        // The width is what tells one image from another, so images in a scene checked this way
        // need different whole-number widths.
        return "image " + std::to_string(static_cast<int>(image->rect.width));
    }
    return "text " + std::get<UiTextDraw>(draw).text;
}

std::vector<std::string> Describe(const std::vector<UiDraw>& draws) {
    std::vector<std::string> out;
    for (const UiDraw& d : draws) {
        out.push_back(Describe(d));
    }
    return out;
}

} // namespace

TEST(UiDraw, GraphicsDrawInHierarchyOrderAndCanvasesBySortingOrder) {
    HeadlessWorld world(1080, 2340);
    Canvas* front = MakeCanvas("front");
    front->SetSortingOrder(5);
    MakeImage(front, "over everything", {100, 100}, {10, 10});
    Canvas* back = MakeCanvas("back");
    Image* panel = MakeImage(back, "panel", {540, 1170}, {500, 500});
    Text* title = CreateGameObject("title", panel->GetTransform())->AddComponent<Text>();
    title->SetText("Settings");
    MakeImage(back, "later sibling", {540, 1170}, {20, 20});
    Image* hidden = MakeImage(back, "hidden", {0, 0}, {30, 30});
    hidden->SetEnabled(false);
    MakeImage(panel, "inactive", {0, 0}, {40, 40})->GetGameObject()->SetActive(false);
    world.Step();

    // The back canvas comes first although it was made second, because front has sorting order 5.
    // The disabled image (30) and the one on an inactive object (40) give no draw.
    EXPECT_EQ(Describe(BuildUiDrawList()),
              (std::vector<std::string>{"image 500", "text Settings", "image 20", "image 10"}));
}

TEST(UiDraw, TextCarriesItsLookAndImagesTheirTint) {
    HeadlessWorld world(1080, 2340);
    Canvas* canvas = MakeCanvas();
    Button* button = MakeButton(canvas, "Play", {540, 1170}, {300, 120});
    Image* image = button->GetGameObject()->GetComponent<Image>();
    image->SetColor({1, 0.5f, 0, 1});
    Text* label = CreateGameObject("label", button->GetTransform())->AddComponent<Text>();
    label->SetText("Play");
    label->SetFontSize(48);
    label->SetAlignment(TextAnchor::MiddleCenter);
    label->SetColor({1, 1, 1, 1});
    // The pointer stays down on the button's centre, so its image is drawn in its own colour times
    // the pressed tint.
    world.PointerDown({540, 1170});
    world.Step();

    const auto draws = BuildUiDrawList();
    ASSERT_EQ(draws.size(), 2u);
    const auto& quad = std::get<UiImageDraw>(draws[0]);
    EXPECT_EQ(quad.sprite, nullptr);
    EXPECT_EQ(quad.colour, glm::vec4(1, 0.5f, 0, 1) * button->Colors().pressedColor);
    // Centre (540, 1170) less half of 300 x 120 gives the corner (390, 1110).
    EXPECT_EQ(glm::vec2(quad.toScreen * glm::vec4(quad.rect.Min(), 0, 1)), glm::vec2(390, 1110));
    const auto& text = std::get<UiTextDraw>(draws[1]);
    EXPECT_EQ(text.fontSize, 48);
    EXPECT_EQ(text.alignment, TextAnchor::MiddleCenter);
    EXPECT_EQ(text.colour, glm::vec4(1)); // only the button's own graphic takes its tint
    EXPECT_EQ(AnchorFractions(text.alignment), glm::vec2(0.5f, 0.5f));
}

/*
 * Feeds simulated pointer input to buttons in a headless world and checks which of them is
 * clicked. A test places its buttons, then either calls Tap, after which the counts can be read at
 * once, or spells the gesture out with PointerDown, PointerMove and PointerUp and lets Step
 * deliver it. A click needs the press and the release on the same button, and what lies on top at
 * that point decides who gets the press. The counters live in the test or its scene and are raised
 * by the buttons' listeners.
 */
#include "engine/backend/headless/headless_world.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_scene.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace ui_scene;

namespace {

// What a 3D tap detector sees of the primary pointer.
class PointerWatcher : public Component {
public:
    int releases = 0;

protected:
    void Update() override { releases += Input::GetMouseButtonUp(0) ? 1 : 0; }
};

// A covers x 200 to 400 and B x 600 to 800, both y 950 to 1050, and the points used below follow
// from that. The buttons keep the addresses of the counters, so a scene must not be copied or
// moved.
struct ButtonScene {
    HeadlessWorld world{1080, 2340};
    Canvas* canvas = MakeCanvas();
    int clicksA = 0;
    int clicksB = 0;
    Button* a = MakeButton(canvas, "A", {300, 1000}, {200, 100}, &clicksA);
    Button* b = MakeButton(canvas, "B", {700, 1000}, {200, 100}, &clicksB);

    ButtonScene() { world.Step(); }
};

} // namespace

TEST(EventSystem, TapOnAButtonClicksItOnce) {
    ButtonScene s;
    s.world.Tap({300, 1000});
    // Extra frames after the tap would show a click that is repeated.
    s.world.StepFrames(3);
    EXPECT_EQ(s.clicksA, 1);
    EXPECT_EQ(s.clicksB, 0);
}

TEST(EventSystem, PressAndReleaseWithinOneFrameClicks) {
    ButtonScene s;
    s.world.PointerDown({300, 1000});
    // No step lies between down and up, so the one frame below has to handle both.
    s.world.PointerUp();
    s.world.Step();
    EXPECT_EQ(s.clicksA, 1);
}

TEST(EventSystem, PressThatEndsOnAnotherButtonClicksNeither) {
    ButtonScene s;
    s.world.PointerDown({300, 1000});
    s.world.Step();
    s.world.PointerMove({700, 1000});
    s.world.Step();
    s.world.PointerUp();
    s.world.Step();
    EXPECT_EQ(s.clicksA, 0);
    EXPECT_EQ(s.clicksB, 0);
}

TEST(EventSystem, PressThatWandersOffAndBackClicks) {
    ButtonScene s;
    s.world.PointerDown({300, 1000});
    s.world.Step();
    // This is above A, whose top edge is at 1050. The pressed state drops, but the press itself
    // still belongs to A, so coming back restores it.
    s.world.PointerMove({300, 1500});
    s.world.Step();
    EXPECT_FALSE(s.a->IsPressed());
    s.world.PointerMove({310, 990});
    s.world.Step();
    EXPECT_TRUE(s.a->IsPressed());
    s.world.PointerUp();
    s.world.Step();
    EXPECT_EQ(s.clicksA, 1);
}

TEST(EventSystem, ReleaseOnAButtonWhosePressStartedElsewhereDoesNotClick) {
    ButtonScene s;
    // This point lies on neither button.
    s.world.PointerDown({500, 2000});
    s.world.Step();
    s.world.PointerMove({300, 1000});
    s.world.PointerUp();
    s.world.Step();
    EXPECT_EQ(s.clicksA, 0);
}

TEST(EventSystem, LaterSiblingDrawnOnTopTakesThePress) {
    ButtonScene s;
    int clicksOver = 0;
    MakeButton(s.canvas, "Over", {350, 1000}, {200, 100}, &clicksOver); // overlaps A's right half
    s.world.Step();
    // The new button covers x 250 to 450, so 380 lies on both, while 210 below lies on A alone.
    s.world.Tap({380, 1000});
    EXPECT_EQ(clicksOver, 1);
    EXPECT_EQ(s.clicksA, 0);
    s.world.Tap({210, 1000}); // only A is there
    EXPECT_EQ(s.clicksA, 1);
}

TEST(EventSystem, WhatCoversAButtonDecidesWhetherItIsReached) {
    struct Case {
        const char* name;
        bool raycastTarget, active, enabled;
        int clicks;
    };
    // The first row is the blocking case, and each other row switches off one property of the
    // cover.
    const Case cases[] = {
        {"a plain image blocks the button", true, true, true, 0},
        {"an image that is no raycast target lets it through", false, true, true, 1},
        {"an inactive image lets it through", true, false, true, 1},
        {"a disabled image lets it through", true, true, false, 1},
    };
    for (const Case& c : cases) {
        ButtonScene s;
        // Made after A and larger than it on every side, so the cover hides the whole button.
        Image* cover = MakeImage(s.canvas, "cover", {300, 1000}, {400, 400});
        cover->SetRaycastTarget(c.raycastTarget);
        cover->GetGameObject()->SetActive(c.active);
        cover->SetEnabled(c.enabled);
        s.world.Step();
        s.world.Tap({300, 1000});
        EXPECT_EQ(s.clicksA, c.clicks) << c.name;
    }
}

TEST(EventSystem, PressOnALabelGoesToItsButton) {
    ButtonScene s;
    // The label is a child of A and lies over its centre, exactly where the tap lands.
    Text* label = CreateGameObject("label", s.a->GetTransform())->AddComponent<Text>();
    label->SetText("Play");
    s.world.Step(); // the label's Awake gave it a rectangle, centred on the button
    s.world.Tap({300, 1000});
    EXPECT_EQ(s.clicksA, 1);
}

TEST(EventSystem, ButtonThatIsNotInteractableDoesNotClickAndShieldsWhatIsBelow) {
    ButtonScene s;
    int clicksBelow = 0;
    Button* below = MakeButton(s.canvas, "below", {300, 1000}, {200, 100}, &clicksBelow);
    // Created after A, it would be drawn on top; as first sibling it lies underneath. If A let the
    // press through while not interactable, clicksBelow would become 1.
    below->GetTransform()->SetAsFirstSibling();
    s.a->SetInteractable(false);
    s.world.Step();
    s.world.Tap({300, 1000});
    EXPECT_EQ(s.clicksA, 0);
    EXPECT_EQ(clicksBelow, 0);
    s.a->SetInteractable(true);
    s.world.Tap({300, 1000});
    EXPECT_EQ(s.clicksA, 1);
}

TEST(EventSystem, ButtonHiddenWhileHeldDoesNotClickWhenShownAgain) {
    ButtonScene s;
    s.world.PointerDown({300, 1000});
    s.world.Step();
    s.a->GetGameObject()->SetActive(false);
    // A whole frame passes while A is hidden, and that must end the press. Otherwise the release,
    // which falls on the button once it is shown again, would click it.
    s.world.Step();
    s.a->GetGameObject()->SetActive(true);
    s.world.PointerUp();
    s.world.Step();
    EXPECT_EQ(s.clicksA, 0);
}

TEST(EventSystem, LastCanvasDisabledWhileHeldLeavesNoButtonPressed) {
    ButtonScene s;
    s.world.PointerDown({300, 1000});
    s.world.Step();
    EXPECT_TRUE(s.a->IsPressed());
    s.canvas->SetEnabled(false);
    // With no enabled canvas nothing is dispatched, so the pressed state has to go without any
    // pointer event reaching the button.
    s.world.Step();
    EXPECT_FALSE(s.a->IsPressed());
    s.canvas->SetEnabled(true);
    s.world.PointerUp();
    s.world.Step();
    EXPECT_EQ(s.clicksA, 0);
}

TEST(EventSystem, ListenerMayDestroyItsOwnButton) {
    ButtonScene s;
    GameObject* go = s.a->GetGameObject();
    // The counting listener was added first, by MakeButton, so the click is counted before the
    // button goes. After the first tap s.a dangles and must not be used; the second tap finds
    // nothing there.
    s.a->OnClick().Add([go] { DestroyImmediate(go); });
    s.world.Tap({300, 1000});
    EXPECT_EQ(s.clicksA, 1);
    s.world.Tap({300, 1000});
    EXPECT_EQ(s.clicksA, 1);
}

TEST(EventSystem, UiNeverSwallowsThePointer) {
    ButtonScene s;
    auto* watcher = CreateGameObject("tap detector")->AddComponent<PointerWatcher>();
    s.world.Step();
    s.world.Tap({300, 1000});
    EXPECT_EQ(s.clicksA, 1);
    // The click on A and the raw release come from the same tap, and both must be seen.
    EXPECT_EQ(watcher->releases, 1);
}

TEST(EventSystem, CanvasWithTheHigherSortingOrderIsOnTop) {
    ButtonScene s;
    Canvas* popup = MakeCanvas("Popup");
    int clicksPopup = 0;
    MakeButton(popup, "P", {300, 1000}, {200, 100}, &clicksPopup);
    s.world.Step();
    s.world.Tap({300, 1000});
    EXPECT_EQ(clicksPopup, 1); // equal orders: the canvas enabled later is on top
    // This puts the popup below the main canvas, and the next tap already respects it without a
    // step in between.
    popup->SetSortingOrder(-1);
    s.world.Tap({300, 1000});
    EXPECT_EQ(s.clicksA, 1);
    EXPECT_EQ(clicksPopup, 1);
}

TEST(EventSystem, NothingIsDispatchedWithoutAnEnabledCanvas) {
    ButtonScene s;
    s.canvas->SetEnabled(false);
    s.world.Tap({300, 1000});
    EXPECT_EQ(s.clicksA, 0);
    // A direct query finds nothing either, so the rule doesn't only hold for clicks.
    EXPECT_EQ(EventSystem::Raycast({300, 1000}), nullptr);
    s.canvas->SetEnabled(true);
    s.world.Tap({300, 1000});
    EXPECT_EQ(s.clicksA, 1);
}

TEST(EventSystem, PressedLookLastsWhileHeldOverTheButton) {
    ButtonScene s;
    const ColorBlock colors = s.a->Colors();
    EXPECT_EQ(s.a->CurrentTint(), colors.normalColor);
    s.world.PointerDown({300, 1000});
    s.world.Step();
    EXPECT_EQ(s.a->CurrentTint(), colors.pressedColor);
    // Still held, but off the button, so the look returns to normal before the release.
    s.world.PointerMove({300, 1500});
    s.world.Step();
    EXPECT_EQ(s.a->CurrentTint(), colors.normalColor);
    s.world.PointerUp();
    s.world.Step();
    s.a->SetInteractable(false);
    // The tint changes with the call itself; no step is needed.
    EXPECT_EQ(s.a->CurrentTint(), colors.disabledColor);
}

/*
 * Checks a toggle's state, its checkmark and its listeners when it is tapped, set from code or
 * copied. Most tests use ToggleScene, whose listener records the values it is told, so a test can
 * tell a silent change from an announced one.
 */
#include "engine/backend/headless/headless_world.h"
#include "engine/core/instantiate.h"
#include "engine/ui/ui_scene.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace ui_scene;

namespace {

// The listener captures this, so a scene must stay where it was built. The vector keeps the
// notifications in order.
struct ToggleScene {
    HeadlessWorld world{1080, 2340};
    Canvas* canvas = MakeCanvas();
    Toggle* toggle;
    Image* checkmark;
    std::vector<bool> heard;

    ToggleScene() {
        Image* background = MakeImage(canvas, "Sound", {540, 1000}, {120, 120});
        toggle = background->GetGameObject()->AddComponent<Toggle>();
        // The position is relative to the 120 x 120 background, so (60, 60) is its middle.
        checkmark = MakeImage(background, "Checkmark", {60, 60}, {80, 80});
        checkmark->SetRaycastTarget(false);
        toggle->SetCheckmark(checkmark);
        toggle->OnValueChanged().Add([this](bool on) { heard.push_back(on); });
        world.Step();
    }
};

} // namespace

TEST(Toggle, ClickFlipsItAndTheCheckmarkFollows) {
    ToggleScene s;
    EXPECT_FALSE(s.checkmark->Enabled());
    s.world.Tap({540, 1000});
    EXPECT_TRUE(s.toggle->IsOn());
    EXPECT_TRUE(s.checkmark->Enabled());
    s.world.Tap({540, 1000});
    EXPECT_FALSE(s.toggle->IsOn());
    EXPECT_FALSE(s.checkmark->Enabled());
    EXPECT_EQ(s.heard, (std::vector<bool>{true, false}));
}

TEST(Toggle, SettingItFromCodeNotifiesOnlyOnAChange) {
    ToggleScene s;
    s.toggle->SetIsOn(true);
    s.toggle->SetIsOn(true);
    // Changes the state without an entry in heard, which makes the next SetIsOn(true) a real
    // change again. That gives two entries from three calls with true.
    s.toggle->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(s.checkmark->Enabled());
    s.toggle->SetIsOn(true);
    EXPECT_EQ(s.heard, (std::vector<bool>{true, true}));
    EXPECT_TRUE(s.checkmark->Enabled());
}

TEST(Toggle, NotInteractableIgnoresClicksButNotCode) {
    ToggleScene s;
    s.toggle->SetInteractable(false);
    s.world.Tap({540, 1000});
    EXPECT_FALSE(s.toggle->IsOn());
    // Being not interactable stops the pointer only; code can still switch it and listeners hear
    // of it.
    s.toggle->SetIsOn(true);
    EXPECT_EQ(s.heard, (std::vector<bool>{true}));
}

TEST(Toggle, CopyHasItsOwnCheckmarkAndNoListeners) {
    ToggleScene s;
    s.toggle->SetIsOn(true);
    Toggle* copy = Instantiate(*s.toggle, s.canvas->GetTransform());
    ASSERT_NE(copy->Checkmark(), nullptr);
    EXPECT_NE(copy->Checkmark(), s.checkmark);
    // The copy must refer to the checkmark inside its own hierarchy. Were it still tied to the
    // original's, switching the copy off below would hide the wrong one.
    EXPECT_TRUE(copy->Checkmark()->GetTransform()->IsChildOf(copy->GetTransform()));
    EXPECT_TRUE(copy->IsOn());
    copy->SetIsOn(false);
    EXPECT_FALSE(copy->Checkmark()->Enabled());
    EXPECT_TRUE(s.checkmark->Enabled());
    // The one entry is from before the copy was made; switching the copy told nobody.
    EXPECT_EQ(s.heard, (std::vector<bool>{true}));
}

TEST(Toggle, ButtonCopyStartsWithoutListeners) {
    HeadlessWorld world{1080, 2340};
    Canvas* canvas = MakeCanvas();
    int clicks = 0;
    Button* original = MakeButton(canvas, "B", {300, 300}, {100, 100}, &clicks);
    Button* copy = Instantiate(*original, canvas->GetTransform());
    // Moves the copy away from the original, so the tap can only hit the copy. A count of 1 would
    // mean the listener had been copied too.
    copy->GetGameObject()->GetComponent<RectTransform>()->SetAnchoredPosition({700, 700});
    world.Step();
    world.Tap({700, 700});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(copy->OnClick().ListenerCount(), 0u);
}

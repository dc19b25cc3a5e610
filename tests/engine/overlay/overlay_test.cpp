#include "engine/backend/headless/headless_world.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/overlay/headless_overlay.h"

#include <gtest/gtest.h>

using namespace engine;
using Item = HeadlessOverlay::Item;

namespace {

// A debug panel in the style game code writes: a label and a button that counts its presses.
class DebugPanel : public Component {
public:
    int presses = 0;
    int guiCalls = 0;

protected:
    void OnGUI() override {
        ++guiCalls;
        GUI::Label("Frame " + std::to_string(Time::FrameCount()));
        if (GUI::Button("Change")) {
            ++presses;
        }
    }
};

// Counts every widget call that reaches it, and reads every button pressed.
class CountingOverlay final : public Overlay {
public:
    int widgetCalls = 0;

    bool BeginFrame() override { return true; }
    void EndFrame() override {}
    void Label(std::string_view) override { ++widgetCalls; }
    bool Button(std::string_view) override {
        ++widgetCalls;
        return true;
    }
    void Line(glm::vec2, glm::vec2, glm::vec4) override { ++widgetCalls; }
};

} // namespace

TEST(Overlay, RecordsWhatEachFrameDrewInOrder) {
    HeadlessWorld world;
    HeadlessOverlay overlay(world.GetRuntime());
    CreateGameObject("panel")->AddComponent<DebugPanel>();
    world.StepFrames(3);
    EXPECT_EQ(overlay.Drawn(),
              (std::vector<Item>{{Item::Kind::Label, "Frame 3"}, {Item::Kind::Button, "Change"}}));
}

TEST(Overlay, PressedButtonReadsTrueOnTheNextFrameOnly) {
    HeadlessWorld world;
    HeadlessOverlay overlay(world.GetRuntime());
    auto* panel = CreateGameObject("panel")->AddComponent<DebugPanel>();
    world.Step();
    overlay.PressButton("Change");
    EXPECT_EQ(panel->presses, 0);
    world.Step();
    EXPECT_EQ(panel->presses, 1);
    world.StepFrames(3);
    EXPECT_EQ(panel->presses, 1);
}

TEST(Overlay, OnlyTheFirstButtonWithThePressedLabelReadsPressed) {
    HeadlessWorld world;
    HeadlessOverlay overlay(world.GetRuntime());
    auto* a = CreateGameObject("a")->AddComponent<DebugPanel>();
    auto* b = CreateGameObject("b")->AddComponent<DebugPanel>();
    world.Step();
    overlay.PressButton("Change");
    world.Step();
    EXPECT_EQ(a->presses + b->presses, 1);
}

TEST(Overlay, PressOfAButtonNobodyDrewIsDroppedWithAWarning) {
    LogCapture log;
    ScopedQuietLog quiet;
    HeadlessWorld world;
    HeadlessOverlay overlay(world.GetRuntime());
    auto* panel = CreateGameObject("panel")->AddComponent<DebugPanel>();
    world.Step();
    panel->SetEnabled(false);
    overlay.PressButton("Change");
    world.Step();
    EXPECT_EQ(panel->guiCalls, 1);
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "no button labelled 'Change'"), 1);
    // The press does not linger for a later frame that draws the button again.
    panel->SetEnabled(true);
    world.Step();
    EXPECT_EQ(panel->presses, 0);
}

TEST(Overlay, GuiCallsOutsideOnGuiDrawNothing) {
    ScopedQuietLog quiet;
    HeadlessWorld world;
    HeadlessOverlay overlay(world.GetRuntime());
    // Drawn after the headless overlay, so a frame that left its overlay current would leave this one.
    CountingOverlay counting;
    OverlayPass pass(world.GetRuntime(), counting);
    auto* panel = CreateGameObject("panel")->AddComponent<DebugPanel>();
    // A whole overlay frame first: the calls below come after one has begun and ended.
    world.Step();
    ASSERT_EQ(counting.widgetCalls, 2);
    panel->SetEnabled(false);
    overlay.PressButton("Change");
    EXPECT_FALSE(GUI::Button("Change")); // the counting overlay would read it pressed
    GUI::Label("stray");
    EXPECT_EQ(counting.widgetCalls, 2);
    world.Step();
    EXPECT_TRUE(overlay.Drawn().empty());
}

TEST(Overlay, NoOnGuiRunsWithoutAnOverlay) {
    HeadlessWorld world;
    auto* panel = CreateGameObject("panel")->AddComponent<DebugPanel>();
    {
        HeadlessOverlay overlay(world.GetRuntime());
        world.Step();
    }
    world.StepFrames(2);
    EXPECT_EQ(panel->guiCalls, 1);
}

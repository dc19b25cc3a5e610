// The result window that pops its stars in turn, and the test controller that opens the two result
// windows with logging actions.
#include "game/ui/common_win_settle_window.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/animation.h"
#include "engine/render/animation_clip.h"
#include "game/ui/test_settle_demo.h"
#include "game/ui/window_name.h"
#include "game/ui/window_world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using game_testing::AddPart;
using game_testing::PressClose;
using game_testing::RegisterWindow;
using skyline::CommonWinSettleWindow;
using skyline::WindowName;

// A star grows from nothing to full size in 0.2 s; its size says whether it has popped.
std::shared_ptr<engine::AnimationClip> PopClip() {
    // The curve has keys at 0 s and 0.2 s, so a star has some size as soon as its clip has
    // advanced at all, well before the next star is due.
    auto clip = engine::AnimationClip::Create("Pop");
    clip->SetCurve("", engine::AnimationClip::Property::LocalScale,
                   {{0.0f, glm::vec3(0.0f)}, {0.2f, glm::vec3(1.0f)}});
    return clip;
}

struct SettleWindowTest : game_testing::WindowWorld {
    // Fills the template after it has been registered, so call this before the window is first
    // opened. The returned pointer is the template; the tests check the window that Open()
    // returns.
    CommonWinSettleWindow* Register(const std::string& name, int stars) {
        auto* window = RegisterWindow<CommonWinSettleWindow>(name);
        for (int i = 0; i < stars; ++i) {
            auto* star = AddPart<engine::Animation>(*window, "Star" + std::to_string(i));
            star->SetClip(PopClip());
            // A new transform has full size, which Popped() would take for a star that has already
            // popped.
            star->GetTransform()->SetLocalScale(glm::vec3(0.0f)); // unpopped on the template
            window->_starAnims.emplace_back(star);
        }
        return window;
    }

    // Returns null when no window of this name and type is found, so a test checks the result
    // before using it.
    CommonWinSettleWindow* Open(const std::string& name) {
        windows->OpenWindow(name);
        return windows->FindWindow<CommonWinSettleWindow>(name);
    }

    // Which stars show any size at all, in list order.
    [[nodiscard]] static std::vector<bool> Popped(const CommonWinSettleWindow& window) {
        std::vector<bool> popped;
        for (const auto& star : window._starAnims) {
            // Any size above zero counts, so a star in the middle of its growth is already popped
            // and the tests need not wait for the clip to end.
            popped.push_back(star->GetTransform()->LocalScale().x > 0.0f);
        }
        return popped;
    }
};

TEST_F(SettleWindowTest, ClosedEarlyItLeavesLaterStarsUnpoppedAndReopenedStartsAgainFromTheFirst) {
    Register(std::string(WindowName::WinSettleWindow), 3);
    CommonWinSettleWindow* window = Open(std::string(WindowName::WinSettleWindow));
    ASSERT_NE(window, nullptr);
    // The waits below are worked out from this interval: the stars start at 0, 0.35 and 0.70 s. If
    // it changes, they have to change with it.
    EXPECT_FLOAT_EQ(window->_starPopInterval, 0.35f);
    EXPECT_TRUE(window->_starAnims[0]->IsPlaying());
    EXPECT_FALSE(window->_starAnims[1]->IsPlaying());

    // At 0.5 s the second star has started (0.35) and the third has not (0.70). The full second
    // after the close would take it well past its turn if closing did not stop the sequence.
    world.StepSeconds(0.5);
    PressClose(*window);
    world.StepSeconds(1.0);
    EXPECT_EQ(Popped(*window), (std::vector<bool>{true, true, false}));

    // The old window pointer is read again after this, so the test also relies on the manager
    // showing the same window a second time.
    Open(std::string(WindowName::WinSettleWindow));
    EXPECT_EQ(Popped(*window), (std::vector<bool>{false, false, false})) << "popped stars were not reset";
    // 0.3 s is short of 0.35, so only the first star has begun; with the next 0.5 s the total is
    // 0.8 s, past the last start at 0.70.
    world.StepSeconds(0.3);
    EXPECT_EQ(Popped(*window), (std::vector<bool>{true, false, false}));
    world.StepSeconds(0.5);
    EXPECT_EQ(Popped(*window), (std::vector<bool>{true, true, true}));
}

TEST_F(SettleWindowTest, OnlyTheEarnedStarsPopTheOthersStayEmpty) {
    Register(std::string(WindowName::WinSettleWindow), 3);
    CommonWinSettleWindow* window = Open(std::string(WindowName::WinSettleWindow));
    // Called after opening but before any time passes, so the number is set before the second star
    // is due. Two seconds are far more than three stars would need.
    window->ShowStars(2);
    world.StepSeconds(2.0);
    EXPECT_EQ(Popped(*window), (std::vector<bool>{true, true, false}));
}

TEST_F(SettleWindowTest, WithoutStarsItOpensAndClosesNormally) {
    Register(std::string(WindowName::FailSettleWindow), 0);
    // Starts after the registration, so an empty log speaks for opening, waiting and closing
    // alone.
    engine::LogCapture log;
    int closed = 0;
    windows->OpenWindow(WindowName::FailSettleWindow, [&] { ++closed; });
    world.StepSeconds(1.0);
    EXPECT_TRUE(windows->IsWindowOpen(WindowName::FailSettleWindow));
    PressClose(*windows->FindWindow(WindowName::FailSettleWindow));
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(log.Lines().empty());
}

struct TestControllerCase {
    const char* name;
    std::string_view window;
    // The exact text logged when this window closes, not when it opens.
    const char* message;
};

class TestControllerLogs : public SettleWindowTest,
                           public ::testing::WithParamInterface<TestControllerCase> {};

TEST_P(TestControllerLogs, OnlyWhenTheWindowItOpenedCloses) {
    const TestControllerCase& c = GetParam();
    // Both windows are registered for either case, so a button wired to the wrong one would open a
    // real window and fail the check on c.window.
    Register(std::string(WindowName::WinSettleWindow), 3);
    Register(std::string(WindowName::FailSettleWindow), 3);
    auto* demo = engine::CreateGameObject("TestSettle")->AddComponent<skyline::TestSettleDemo>();
    demo->_testWinBtn = engine::CreateGameObject("Win")->AddComponent<engine::Button>();
    demo->_testFailBtn = engine::CreateGameObject("Fail")->AddComponent<engine::Button>();
    // Gives the controller its first frame with both buttons already assigned; the click comes
    // only after that.
    world.Step();
    engine::LogCapture log;

    engine::Button* button =
        c.window == WindowName::WinSettleWindow ? demo->_testWinBtn.Get() : demo->_testFailBtn.Get();
    button->OnClick().Invoke();
    EXPECT_TRUE(windows->IsWindowOpen(c.window));
    // Nothing may be logged yet: the action belongs to the close, and the single line expected
    // below must come from there.
    EXPECT_TRUE(log.Lines().empty());

    PressClose(*windows->FindWindow(c.window));
    // Stops the test here if the log is empty, because the next lines index its first entry.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Info);
    EXPECT_EQ(log.Lines()[0].text, c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TestControllerLogs,
    ::testing::Values(TestControllerCase{"Win", WindowName::WinSettleWindow, "Next Level"},
                      TestControllerCase{"Fail", WindowName::FailSettleWindow, "Replay"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

TEST_F(SettleWindowTest, TheWinWindowShowsTheRunAndTheBestOnTwoLines) {
    auto* window = Register("RunWindow", 0);
    window->_runText = AddPart<engine::Text>(*window, "Run");
    skyline::WindowManager::Instance()->OpenWindow("RunWindow");
    auto* shown = skyline::WindowManager::Instance()->FindWindow<CommonWinSettleWindow>("RunWindow");
    ASSERT_NE(shown, nullptr);
    // 75 s is 1 minute and 15 seconds; 61 s is 1:01, with the seconds padded to two digits.
    shown->ShowRun(skyline::StageRun{75.0f, 18}, skyline::StageRun{61.0f, 16});
    EXPECT_EQ(shown->_runText->GetText(), "Time 1:15 \u00b7 18 moves\nBest 1:01 \u00b7 16 moves");
    // Without a run its line is left out altogether, with no blank line in its place, and a count
    // of one reads "move" in the singular.
    shown->ShowRun(std::nullopt, skyline::StageRun{61.0f, 1});
    EXPECT_EQ(shown->_runText->GetText(), "Best 1:01 \u00b7 1 move");
}

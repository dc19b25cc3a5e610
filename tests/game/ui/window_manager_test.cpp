/*
 * Checks how the window manager opens, finds, hides and destroys windows by name, and when it runs
 * the action passed at opening. Templates are registered first; opening one puts a copy under the
 * shared root, and later openings reuse that copy until it is destroyed. A test then closes the
 * window through its button or through the manager and counts actions, clicks and children of the
 * root. The last tests add a window that closes itself after a wait, driven by stepping the
 * world's clock.
 */
#include "game/ui/window_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/services/resources.h"
#include "game/ui/auto_close_window.h"
#include "game/ui/window_base.h"
#include "game/ui/window_name.h"
#include "game/ui/window_world.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using skyline::AutoCloseWindow;
using skyline::WindowBase;
using skyline::WindowManager;
using skyline::WindowName;

using game_testing::PressClose;
using game_testing::RegisterWindow;

// Three windows have templates here. WinSettleWindow is left out on purpose, because the
// missing-template test relies on it having none.
struct WindowManagerTest : game_testing::WindowWorld {
    void SetUp() override {
        WindowWorld::SetUp();
        RegisterWindow(std::string(WindowName::HelpWindow));
        RegisterWindow(std::string(WindowName::SettingWindow));
        RegisterWindow(std::string(WindowName::FailSettleWindow));
    }

    // Looks the window up afresh on each call, since a destroyed window is replaced by a new copy
    // at the next opening and a kept pointer would dangle.
    WindowBase* Help() { return windows->FindWindow(WindowName::HelpWindow); }
};

TEST_F(WindowManagerTest, OpeningAnOpenWindowReusesItAndReplacesItsActionUncalled) {
    int first = 0;
    int second = 0;
    windows->OpenWindow(WindowName::HelpWindow, [&] { ++first; });
    ASSERT_NE(Help(), nullptr);
    // The object's name carries the copy suffix, while the window's own Name holds the plain name
    // it was opened by.
    EXPECT_EQ(Help()->GetGameObject()->Name(), "HelpWindow(Clone)");
    EXPECT_EQ(Help()->GetTransform()->Parent(), root);
    EXPECT_EQ(Help()->Name, "HelpWindow");
    EXPECT_TRUE(windows->IsWindowOpen(WindowName::HelpWindow));

    windows->OpenWindow(WindowName::HelpWindow, [&] { ++second; });
    // Still one child: the second opening reused the copy instead of loading another.
    EXPECT_EQ(root->ChildCount(), 1);
    PressClose(*Help());
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(windows->IsWindowOpen(WindowName::HelpWindow));
}

// The first close uses up the action, so closing the hidden window again finds none to run. The
// click does not depend on the window being open, hence two clicks for one action.
TEST_F(WindowManagerTest, ClosingTwiceRunsTheActionOnceButClicksTwice) {
    int closed = 0;
    windows->OpenWindow(WindowName::HelpWindow, [&] { ++closed; });
    PressClose(*Help());
    windows->CloseWindow(WindowName::HelpWindow, false);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(heard.Count("Click"), 2);
    EXPECT_NE(Help(), nullptr); // hidden, still loaded
}

// The help and fail actions ran at their own closes, before CloseAll, and the setting action runs
// during it. Each counter ending at 1 shows that CloseAll did not run the first two again.
TEST_F(WindowManagerTest, CloseAllClosesHiddenWindowsTooButRunsOnlyTheOpenOnesAction) {
    int help = 0;
    int setting = 0;
    int fail = 0;
    windows->OpenWindow(WindowName::HelpWindow, [&] { ++help; });
    windows->OpenWindow(WindowName::SettingWindow, [&] { ++setting; });
    windows->OpenWindow(WindowName::FailSettleWindow, [&] { ++fail; });
    windows->CloseWindow(WindowName::HelpWindow, false);
    windows->CloseWindow(WindowName::FailSettleWindow, false);
    // The two closes above have clicked already, so the count is taken as a difference. The three
    // further clicks are one per loaded window, hidden or not.
    const int clicksBefore = heard.Count("Click");

    windows->CloseAll();
    EXPECT_EQ(heard.Count("Click") - clicksBefore, 3);
    EXPECT_EQ(help, 1);
    EXPECT_EQ(setting, 1);
    EXPECT_EQ(fail, 1);
    EXPECT_FALSE(windows->IsWindowOpen(WindowName::SettingWindow));
}

// A failed opening logs one error, adds no child and keeps no entry. The CloseAll at the end would
// run the action if it had been stored despite the failure.
TEST_F(WindowManagerTest, MissingTemplateLogsThePathAndDropsTheAction) {
    engine::ScopedQuietLog quiet;
    engine::LogCapture log;
    int closed = 0;
    windows->OpenWindow(WindowName::WinSettleWindow, [&] { ++closed; });

    EXPECT_EQ(log.CountContaining(engine::LogLevel::Error,
                                  "未找到弹窗资源: Resources/Prefabs/UI/Window/WinSettleWindow"),
              1);
    EXPECT_EQ(root->ChildCount(), 0);
    EXPECT_FALSE(windows->IsWindowOpen(WindowName::WinSettleWindow));
    windows->CloseAll();
    EXPECT_EQ(closed, 0);
}

// The template exists but carries no window component. Two openings give two errors, so the
// failure is reported anew each time, and the rejected copies are gone from the root without
// waiting for a frame.
TEST_F(WindowManagerTest, TemplateWithoutAWindowIsRefusedEveryTimeWithoutLeavingCopies) {
    engine::Resources::Register("Prefabs/UI/Window/Plain",
                                *engine::Resources::TemplateStore().CreateGameObject("Plain"));
    engine::ScopedQuietLog quiet;
    engine::LogCapture log;
    windows->OpenWindow("Plain");
    windows->OpenWindow("Plain");

    EXPECT_EQ(log.CountContaining(engine::LogLevel::Error,
                                  "弹窗资源未挂载WindowBase脚本: Resources/Prefabs/UI/Window/Plain"),
              2);
    EXPECT_EQ(windows->FindWindow("Plain"), nullptr);
    EXPECT_EQ(root->ChildCount(), 0);
}

// Destroying, unlike hiding, makes no click, but it still runs the close action. The next opening
// must load from the template again.
TEST_F(WindowManagerTest, DestroyRunsTheActionSilentlyAndTheNextOpeningLoadsAFreshCopy) {
    int closed = 0;
    windows->OpenWindow(WindowName::HelpWindow, [&] { ++closed; });
    engine::Ref<WindowBase> first(Help());
    windows->CloseWindow(WindowName::HelpWindow, true);

    EXPECT_EQ(closed, 1);
    EXPECT_EQ(heard.Count("Click"), 0);
    EXPECT_FALSE(windows->IsWindowOpen(WindowName::HelpWindow));
    // The reference is checked only after a frame, which leaves room for destruction that finishes
    // at the end of the frame.
    world.Step();
    EXPECT_FALSE(first);

    windows->OpenWindow(WindowName::HelpWindow);
    ASSERT_NE(Help(), nullptr);
    EXPECT_TRUE(windows->IsWindowOpen(WindowName::HelpWindow));
    EXPECT_EQ(root->ChildCount(), 1);
}

// Later siblings are drawn over earlier ones. Help starts at index 0 and Setting at 1; reopening
// Help moves it to 1 and leaves Setting open beneath it.
TEST_F(WindowManagerTest, LastOpenedWindowIsDrawnOnTopAndReopeningBringsOneBack) {
    windows->OpenWindow(WindowName::HelpWindow);
    windows->OpenWindow(WindowName::SettingWindow);
    WindowBase* setting = windows->FindWindow(WindowName::SettingWindow);
    EXPECT_EQ(setting->GetTransform()->GetSiblingIndex(), 1);

    windows->OpenWindow(WindowName::HelpWindow);
    EXPECT_EQ(Help()->GetTransform()->GetSiblingIndex(), 1);
    EXPECT_TRUE(windows->IsWindowOpen(WindowName::SettingWindow));
}

// Lookup is case-sensitive, and a typed lookup returns null when the window exists but is of
// another class. Help is registered as a plain WindowBase, so asking for an AutoCloseWindow finds
// nothing.
TEST_F(WindowManagerTest, NamesAreExactAndTypedLookupsCheckTheWindowClass) {
    EXPECT_FALSE(windows->IsWindowOpen(WindowName::HelpWindow));
    windows->OpenWindow(WindowName::HelpWindow);
    EXPECT_EQ(windows->FindWindow("helpwindow"), nullptr);
    EXPECT_EQ(windows->FindWindow<AutoCloseWindow>(WindowName::HelpWindow), nullptr);
    EXPECT_EQ(windows->FindWindow<WindowBase>(WindowName::HelpWindow), Help());
    windows->CloseWindow("helpwindow", true); // not listed: nothing happens
    EXPECT_TRUE(windows->IsWindowOpen(WindowName::HelpWindow));
}

TEST_F(WindowManagerTest, WindowWithoutCloseButtonStaysOpenUntilCodeClosesIt) {
    // The false leaves _closeBtn unset, so this window must open without a button to hook up.
    // PressClose cannot be used on it.
    RegisterWindow("Notice", false);
    windows->OpenWindow("Notice");
    world.StepSeconds(5.0);
    EXPECT_TRUE(windows->IsWindowOpen("Notice"));
    windows->CloseWindow("Notice", false);
    EXPECT_FALSE(windows->IsWindowOpen("Notice"));
}

// The manager has to hide the window and take out the old action before running it. If it hid the
// window afterwards, the reopened window would vanish; if it cleared the action afterwards, the
// new one would be lost.
TEST_F(WindowManagerTest, ActionThatReopensItsWindowKeepsTheNewAction) {
    int reopenedClosed = 0;
    windows->OpenWindow(WindowName::HelpWindow,
                        [&] { windows->OpenWindow(WindowName::HelpWindow, [&] { ++reopenedClosed; }); });
    PressClose(*Help());
    EXPECT_TRUE(windows->IsWindowOpen(WindowName::HelpWindow));
    PressClose(*Help());
    EXPECT_EQ(reopenedClosed, 1);
}

// Here the object is destroyed directly, so the manager is not told. It must notice that its
// window is gone, report it as closed and load a new copy, rather than reuse the dead one.
TEST_F(WindowManagerTest, WindowDestroyedBehindTheManagersBackIsLoadedAgain) {
    windows->OpenWindow(WindowName::HelpWindow);
    engine::DestroyImmediate(Help()->GetGameObject());
    EXPECT_FALSE(windows->IsWindowOpen(WindowName::HelpWindow));
    windows->OpenWindow(WindowName::HelpWindow);
    EXPECT_TRUE(windows->IsWindowOpen(WindowName::HelpWindow));
    EXPECT_EQ(root->ChildCount(), 1);
}

struct AutoCloseWindowTest : WindowManagerTest {
    void SetUp() override {
        WindowManagerTest::SetUp();
        RegisterWindow<AutoCloseWindow>("Toast");
    }
};

// The window is opened at 0 s and again at 1.0 s, is still open at 2.9 s and closed by 3.1 s, so
// the wait is about 3 s from the first opening. The count of one close belongs to the second
// action, which replaced the first.
TEST_F(AutoCloseWindowTest, ReopenedWhileOpenItClosesOnceTheFirstWaitIsOver) {
    int closes = 0;
    windows->OpenWindow("Toast", [&] { ++closes; });
    world.StepSeconds(1.0);
    windows->OpenWindow("Toast", [&] { ++closes; });
    world.StepSeconds(1.9);
    EXPECT_TRUE(windows->IsWindowOpen("Toast"));
    world.StepSeconds(0.2);
    EXPECT_FALSE(windows->IsWindowOpen("Toast"));
    EXPECT_EQ(closes, 1);

    world.StepSeconds(2.0); // the second opening's wait ended with the window
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(heard.Count("Click"), 1);
}

// Closed at 1.0 s and reopened at 2.0 s. A leftover first wait would close it near 3.0 s, yet it
// is still open at 4.5 s and closes by 5.1 s, about 3 s after the reopening.
TEST_F(AutoCloseWindowTest, ClosedEarlyItsWaitEndsAndTheNextOpeningWaitsInFull) {
    int later = 0;
    windows->OpenWindow("Toast");
    world.StepSeconds(1.0);
    PressClose(*windows->FindWindow("Toast"));
    world.StepSeconds(1.0);
    windows->OpenWindow("Toast", [&] { ++later; });
    world.StepSeconds(2.5); // 4.5 s after the first opening
    EXPECT_TRUE(windows->IsWindowOpen("Toast"));
    EXPECT_EQ(later, 0);
    world.StepSeconds(0.6);
    EXPECT_FALSE(windows->IsWindowOpen("Toast"));
    EXPECT_EQ(later, 1);
}

} // namespace

// The settings window and the HUD that opens it: stored values shown without being acted on, each
// switch stored on disk at once with its click, help reached by hiding the settings.
#include "game/ui/setting_window.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/services/player_prefs.h"
#include "engine/services/preference_store.h"
#include "engine/services/user_data.h"
#include "engine/ui/toggle.h"
#include "game/ui/base_ui.h"
#include "game/ui/window_name.h"
#include "game/ui/window_world.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using engine::PlayerPrefs;
using game_testing::AddPart;
using game_testing::PressClose;
using game_testing::RegisterWindow;
using skyline::SettingWindow;
using skyline::WindowName;

struct SettingWindowTest : game_testing::WindowWorld {
    void SetUp() override {
        WindowWorld::SetUp();
        SettingWindow* window = RegisterWindow<SettingWindow>(std::string(WindowName::SettingWindow));
        // Both start off on the template, so that showing a stored "on" would notify if it could.
        window->_soundToggle = AddPart<engine::Toggle>(*window, "Sound");
        window->_vibrateToggle = AddPart<engine::Toggle>(*window, "Vibrate");
        window->_helpBtn = AddPart<engine::Button>(*window, "Help");
        RegisterWindow(std::string(WindowName::HelpWindow));
    }

    SettingWindow* Open(std::function<void()> onClose = {}) {
        windows->OpenWindow(WindowName::SettingWindow, std::move(onClose));
        return windows->FindWindow<SettingWindow>(WindowName::SettingWindow);
    }

    [[nodiscard]] const engine::HeadlessMixer::PlayRecord& LastPlay() { return heard.Mixer().Plays().back(); }

    // What a restart would read: the file on disk, not the store in memory.
    [[nodiscard]] static engine::PreferenceStore Saved() {
        return engine::PreferenceStore(engine::UserDataDirectory() / "prefs.json");
    }
};

struct StoredSettingsCase {
    const char* name;
    std::optional<float> volume;
    std::optional<int> vibrate;
    bool soundOn;
    bool vibrateOn;
};

class SettingWindowShowsStored : public SettingWindowTest,
                                 public ::testing::WithParamInterface<StoredSettingsCase> {};

TEST_P(SettingWindowShowsStored, OnEveryOpeningWithOneClickAndNothingStored) {
    const StoredSettingsCase& c = GetParam();
    if (c.volume) {
        PlayerPrefs::SetFloat("volume", *c.volume);
    }
    if (c.vibrate) {
        PlayerPrefs::SetInt("vibrate", *c.vibrate);
    }
    SettingWindow* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->_soundToggle->IsOn(), c.soundOn);
    EXPECT_EQ(window->_vibrateToggle->IsOn(), c.vibrateOn);
    EXPECT_EQ(heard.Count("Click"), 1);
    EXPECT_EQ(PlayerPrefs::HasKey("volume"), c.volume.has_value()) << "showing a value stored it";
    EXPECT_EQ(PlayerPrefs::HasKey("vibrate"), c.vibrate.has_value());

    // Between openings the toggles keep what the player set; the next opening shows the store again.
    PressClose(*window);
    window->_soundToggle->SetIsOnWithoutNotify(!c.soundOn);
    window->_vibrateToggle->SetIsOnWithoutNotify(!c.vibrateOn);
    Open();
    EXPECT_EQ(window->_soundToggle->IsOn(), c.soundOn);
    EXPECT_EQ(window->_vibrateToggle->IsOn(), c.vibrateOn);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingWindowShowsStored,
    ::testing::Values(StoredSettingsCase{"NothingStored", std::nullopt, std::nullopt, true, true},
                      StoredSettingsCase{"HalfVolumeAndVibrateTwo", 0.5f, 2, true, false},
                      StoredSettingsCase{"BothOff", 0.0f, 0, false, false},
                      StoredSettingsCase{"NegativeVolume", -1.0f, 1, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingWindowTest, SwitchingSoundOffClicksAtFullVolumeAndTheLaterCloseIsSilent) {
    int closed = 0;
    SettingWindow* window = Open([&] { ++closed; });
    window->_soundToggle->SetIsOn(false); // what a click on the toggle does

    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("volume", -1.0f), 0.0f);
    EXPECT_FLOAT_EQ(Saved().GetFloat("volume", -1.0f), 0.0f) << "not written to disk at once";
    ASSERT_EQ(heard.Count("Click"), 2);
    EXPECT_FLOAT_EQ(LastPlay().volume, 1.0f);

    world.Step();
    PressClose(*window);
    ASSERT_EQ(heard.Count("Click"), 3);
    EXPECT_FLOAT_EQ(LastPlay().volume, 0.0f);
    EXPECT_EQ(closed, 1);

    // Switching back on: its own click is still silent, the next one is heard.
    Open();
    window->_soundToggle->SetIsOn(true);
    EXPECT_FLOAT_EQ(LastPlay().volume, 0.0f);
    EXPECT_FLOAT_EQ(Saved().GetFloat("volume", -1.0f), 1.0f);
    world.Step();
    PressClose(*window);
    EXPECT_FLOAT_EQ(LastPlay().volume, 1.0f);
}

TEST_F(SettingWindowTest, SwitchingVibrationStoresItOnDiskWithAClick) {
    SettingWindow* window = Open();
    window->_vibrateToggle->SetIsOn(false);
    EXPECT_EQ(Saved().GetInt("vibrate", -1), 0);
    window->_vibrateToggle->SetIsOn(true);
    EXPECT_EQ(Saved().GetInt("vibrate", -1), 1);
    EXPECT_EQ(heard.Count("Click"), 3); // the opening and the two switches
    EXPECT_FALSE(Saved().HasKey("volume"));
}

TEST_F(SettingWindowTest, HelpHidesTheSettingsWithoutClosingThem) {
    int closed = 0;
    SettingWindow* window = Open([&] { ++closed; });
    window->_helpBtn->OnClick().Invoke();

    EXPECT_TRUE(windows->IsWindowOpen(WindowName::HelpWindow));
    EXPECT_FALSE(windows->IsWindowOpen(WindowName::SettingWindow));
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(heard.Count("Click"), 2); // opening the settings, then the help button

    // Closing help goes straight back to play; the settings' action is still waiting for its close.
    PressClose(*windows->FindWindow(WindowName::HelpWindow));
    EXPECT_FALSE(windows->IsWindowOpen(WindowName::SettingWindow));
    EXPECT_EQ(closed, 0);
    windows->CloseWindow(WindowName::SettingWindow, false);
    EXPECT_EQ(closed, 1);
}

struct HudTest : SettingWindowTest {
    skyline::BaseUI* hud = nullptr;

    void SetUp() override {
        SettingWindowTest::SetUp();
        world.GetRuntime().Scenes().RegisterScene("Lobby", [](engine::Scene&) {});
        hud = engine::CreateGameObject("HUD")->AddComponent<skyline::BaseUI>();
        hud->_settingBtn = engine::CreateGameObject("Settings")->AddComponent<engine::Button>();
        hud->_lobbyBtn = engine::CreateGameObject("Lobby")->AddComponent<engine::Button>();
        world.Step();
    }
};

TEST_F(HudTest, SettingsButtonOpensTheWindowWithTwoClicksAtOnce) {
    hud->_settingBtn->OnClick().Invoke();
    EXPECT_TRUE(windows->IsWindowOpen(WindowName::SettingWindow));
    const auto& plays = heard.Mixer().Plays();
    ASSERT_EQ(heard.Count("Click"), 2);
    EXPECT_EQ(plays[0].time, plays[1].time);
}

TEST_F(HudTest, LobbyButtonLoadsTheLobbySilently) {
    hud->_lobbyBtn->OnClick().Invoke();
    world.Step();
    EXPECT_EQ(world.GetRuntime().Scenes().ActiveScene().Name(), "Lobby");
    EXPECT_EQ(heard.Total(), 0);
}

} // namespace

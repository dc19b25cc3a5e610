#include "game/ui/setting_window.h"

#include "engine/core/game_object.h"
#include "engine/services/player_prefs.h"
#include "game/audio/prefs_key.h"
#include "game/ui/click_sound.h"
#include "game/ui/window_manager.h"
#include "game/ui/window_name.h"

namespace skyline {
void SettingWindow::Fields(engine::FieldVisitor& visit) {
    WindowBase::Fields(visit);
    visit("_soundToggle", _soundToggle);
    visit("_vibrateToggle", _vibrateToggle);
    visit("_helpBtn", _helpBtn);
}

void SettingWindow::Awake() {
    // Handles, not `this`: a widget's event may be raised after the window has gone.
    engine::Ref<SettingWindow> self(this);
    if (engine::Toggle* sound = _soundToggle.Get()) {
        sound->OnValueChanged().Add([self](bool value) {
            if (SettingWindow* window = self.Get()) {
                window->OnSoundToggleClick(value);
            }
        });
    }
    if (engine::Toggle* vibrate = _vibrateToggle.Get()) {
        vibrate->OnValueChanged().Add([self](bool value) {
            if (SettingWindow* window = self.Get()) {
                window->OnVibrateToggleClick(value);
            }
        });
    }
    if (engine::Button* help = _helpBtn.Get()) {
        help->OnClick().Add([self] {
            if (SettingWindow* window = self.Get()) {
                window->OnHelpBtnClick();
            }
        });
    }
}

void SettingWindow::Open(std::function<void()> onClose) {
    WindowBase::Open(std::move(onClose));
    // Without notifying: showing what is stored must not store it again or click once more.
    if (engine::Toggle* sound = _soundToggle.Get()) {
        sound->SetIsOnWithoutNotify(engine::PlayerPrefs::GetFloat(PrefsKey::volume, 1.0f) > 0.0f);
    }
    if (engine::Toggle* vibrate = _vibrateToggle.Get()) {
        vibrate->SetIsOnWithoutNotify(engine::PlayerPrefs::GetInt(PrefsKey::vibrate, 1) == 1);
    }
    PlayClick();
}

void SettingWindow::OnSoundToggleClick(bool value) {
    engine::PlayerPrefs::SetFloat(PrefsKey::volume, value ? 1.0f : 0.0f);
    engine::PlayerPrefs::Save();
    // The audio manager takes up the new volume at its next frame, so this click still plays at
    // the volume in force before the switch.
    PlayClick();
}

void SettingWindow::OnVibrateToggleClick(bool value) {
    engine::PlayerPrefs::SetInt(PrefsKey::vibrate, value ? 1 : 0);
    engine::PlayerPrefs::Save();
    PlayClick();
}

void SettingWindow::OnHelpBtnClick() {
    WindowManager::Instance()->OpenWindow(WindowName::HelpWindow);
    GetGameObject()->SetActive(false);
    PlayClick();
}

} // namespace skyline

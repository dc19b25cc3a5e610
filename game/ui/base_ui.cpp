/*
 * Wires the HUD's two buttons once, at Start, and skips a button that is not set.
 */
#include "game/ui/base_ui.h"

#include "game/flow/game_mgr.h"
#include "game/ui/click_sound.h"
#include "game/ui/window_manager.h"
#include "game/ui/window_name.h"

namespace skyline {

void BaseUI::Fields(engine::FieldVisitor& visit) {
    visit("_settingBtn", _settingBtn);
    visit("_lobbyBtn", _lobbyBtn);
}

void BaseUI::Start() {
    if (engine::Button* setting = _settingBtn.Get()) {
        // The handler captures nothing and looks up the window manager at click time, so it keeps
        // no pointer to this component.
        setting->OnClick().Add([] {
            WindowManager::Instance()->OpenWindow(WindowName::SettingWindow);
            PlayClick();
        });
    }
    if (engine::Button* lobby = _lobbyBtn.Get()) {
        // The lobby's own scene answers; the button plays nothing itself.
        lobby->OnClick().Add([] { GameMgr::GotoLobby(); });
    }
}

} // namespace skyline

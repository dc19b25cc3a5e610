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
        setting->OnClick().Add([] {
            WindowManager::Instance()->OpenWindow(WindowName::SettingWindow);
            PlayClick();
        });
    }
    if (engine::Button* lobby = _lobbyBtn.Get()) {
        // The lobby's own scene answers; the button plays nothing itself.
        lobby->OnClick().Add([] { GameMgr::GotoLobby(); });
    }
    // Leaving or opening the settings on a board on its way to the city would throw the solve away
    // or stack a window under the win window; both buttons grey out until the scene moves on.
    engine::Ref<BaseUI> self(this);
    GameMgr::Instance()->OnBoardSolved.Add([self] {
        if (BaseUI* hud = self.Get()) {
            for (const engine::Ref<engine::Button>* button : {&hud->_settingBtn, &hud->_lobbyBtn}) {
                if (engine::Button* shown = button->Get()) {
                    shown->SetInteractable(false);
                }
            }
        }
    });
}

} // namespace skyline

/*
 * Turns key presses into clicks on the lobby's buttons, so the keyboard runs the same handlers as
 * the pointer. At most one button is pressed per frame, with Left tested first.
 */
#include "game/lobby/lobby_keys.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"

namespace skyline {
namespace {

void Press(const engine::Ref<engine::Button>& button) {
    engine::Button* b = button.Get();
    // Invoke bypasses the pointer, so a hidden arrow at the end of the row must be ruled out here.
    if (b && b->GetGameObject()->ActiveInHierarchy()) {
        b->OnClick().Invoke();
    }
}

} // namespace

void LobbyKeys::Fields(engine::FieldVisitor& visit) {
    visit("_lobby", _lobby);
    visit("_windowManager", _windowManager);
}

void LobbyKeys::Update() {
    const Lobby* lobby = _lobby.Get();
    const WindowManager* windows = _windowManager.Get();
    // Without a window manager the keys are never held back.
    if (!lobby || (windows && windows->TopWindow())) {
        return;
    }
    using engine::Input;
    using engine::KeyCode;
    if (Input::GetKeyDown(KeyCode::Left)) {
        Press(lobby->_lastBtn);
    } else if (Input::GetKeyDown(KeyCode::Right)) {
        Press(lobby->_nextBtn);
    } else if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Space)) {
        Press(lobby->_playBtn);
    }
}

} // namespace skyline

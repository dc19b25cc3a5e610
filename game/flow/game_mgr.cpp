/*
 * Switches scenes by name through the current runtime; neither function needs a GameMgr instance.
 */
#include "game/flow/game_mgr.h"

#include "engine/core/runtime.h"

namespace skyline {

void GameMgr::GotoLobby() { engine::Runtime::Current().Scenes().LoadScene(LobbyScene); }

void GameMgr::GoToGame() { engine::Runtime::Current().Scenes().LoadScene(GameScene); }

} // namespace skyline

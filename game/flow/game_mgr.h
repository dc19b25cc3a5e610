// The meeting point of the play scene: the events through which input, the board, the palette,
// the guide and the scenery talk without knowing each other, the pool manager the whole game shares,
// and the two scene switches.
//
// Each scene has its own GameMgr (a scene singleton), so its events and their listeners end with the
// scene: a listener added in one scene never hears the next one. The pool manager is static and
// outlives every scene; the play scene clears it before making its pools.
//
// Raisers reach an event through GameMgr::Instance() and invoke it; listeners run synchronously, in
// the order they were added, and one added twice runs twice.
#pragma once

#include "engine/core/event.h"
#include "engine/physics/raycast_hit.h"
#include "game/flow/object_pool_mgr.h"
#include "game/util/scene_singleton.h"

namespace skyline {

// A palette button was clicked; the argument is its height (0 empties a cell).
class PlaceClickEvent : public engine::Event<int> {};
// A tap landed on a collider; the argument is the ray-cast hit.
class ObjectClickEvent : public engine::Event<const engine::RaycastHit&> {};

class GameMgr : public SceneSingleton<GameMgr> {
public:
    static constexpr const char* GameScene = "Game";
    static constexpr const char* LobbyScene = "Lobby";

    // Raised by the height palette; heard by the director and the first-play guide.
    PlaceClickEvent OnPlaceClickEvent;
    // Raised by tap detection; heard by the director and the first-play guide.
    ObjectClickEvent OnObjectClickEvent;
    // Raised on each frame a drag turns the board; heard by the first-play guide.
    engine::Event<> OnViewChanged;
    // Raised by the director at the move that solves the board (or at a forced win): from then until
    // the city stands the board takes no move, so the HUD, the palette and the notes switch stand
    // down and the guide's bubble goes.
    engine::Event<> OnBoardSolved;
    // Raised once the victory sequence has built the city; heard by the palette, the flyers and city
    // objects, traffic and trees.
    engine::Event<> OnCreateCityComplete;

    inline static ObjectPoolMgr objectPoolMgr;

    // Both replace the current scene at the end of this frame; loading "Game" from the play scene
    // starts it again from scratch.
    static void GotoLobby();
    static void GoToGame();
};

} // namespace skyline

/*
 * Checks the play scene's manager as the meeting point for events and scene changes. Its events
 * belong to the instance and end with its scene, while the object pool manager is static and
 * carries on across scenes. The scene changes asked for through GoToGame and GotoLobby take effect
 * at the next step, so the tests step once before they look.
 */
#include "game/flow/game_mgr.h"

#include "engine/backend/headless/headless_world.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"

#include <gtest/gtest.h>

#include <vector>

using namespace skyline;

namespace {

// Registers both scenes and enters the play scene at once, so GameMgr::Instance is ready when a
// test begins.
struct TwoScenes {
    engine::HeadlessWorld world;
    engine::SceneManager& scenes = world.GetRuntime().Scenes();

    TwoScenes() {
        scenes.RegisterScene(GameMgr::GameScene, [](engine::Scene& s) {
            s.CreateGameObject("GameMgr")->AddComponent<GameMgr>();
        });
        scenes.RegisterScene(GameMgr::LobbyScene, [](engine::Scene& s) { s.CreateGameObject("Lobby"); });
        scenes.LoadSceneNow(GameMgr::GameScene);
    }
};

} // namespace

// The same callable added twice is kept twice, so invoking with 3 gives 3, -3, 3: listeners are
// neither merged nor regrouped.
TEST(GameMgr, ListenersRunInTheOrderAddedAndOneAddedTwiceRunsTwice) {
    TwoScenes s;
    GameMgr* mgr = GameMgr::Instance();
    std::vector<int> heard;
    const auto palette = [&heard](int height) { heard.push_back(height); };
    mgr->OnPlaceClickEvent.Add(palette);
    mgr->OnPlaceClickEvent.Add([&heard](int height) { heard.push_back(-height); });
    mgr->OnPlaceClickEvent.Add(palette);
    mgr->OnPlaceClickEvent.Invoke(3);
    EXPECT_EQ(heard, (std::vector<int>{3, -3, 3}));

    int cities = 0;
    mgr->OnCreateCityComplete.Add([&cities] { ++cities; });
    mgr->OnViewChanged.Invoke();
    EXPECT_EQ(cities, 0) << "each event keeps its own listeners";
    mgr->OnCreateCityComplete.Invoke();
    EXPECT_EQ(cities, 1);
}

TEST(GameMgr, ReloadingThePlaySceneGivesFreshEventsThatOldListenersNeverHear) {
    TwoScenes s;
    GameMgr* old = GameMgr::Instance();
    // Unlike the plain pointer, the handle turns false once its object is destroyed.
    engine::Ref<GameMgr> oldRef(old);
    int oldHeard = 0;
    old->OnObjectClickEvent.Add([&oldHeard](const engine::RaycastHit&) { ++oldHeard; });

    GameMgr::GoToGame();
    s.world.Step();
    GameMgr* fresh = GameMgr::Instance();
    ASSERT_NE(fresh, nullptr);
    // By handle: the new manager may well sit at the old one's address.
    EXPECT_FALSE(oldRef);
    EXPECT_EQ(fresh->GetGameObject()->Name(), "GameMgr") << "the new scene's own manager";
    // No listener is carried over, so whoever wants to hear the new manager has to add itself
    // again after a reload.
    EXPECT_EQ(fresh->OnObjectClickEvent.ListenerCount(), 0u);
    fresh->OnObjectClickEvent.Invoke(engine::RaycastHit{});
    EXPECT_EQ(oldHeard, 0);
}

TEST(GameMgr, GotoLobbyReplacesThePlaySceneAndThePoolManagerOutlivesIt) {
    TwoScenes s;
    // The pool's template lives in a scene of its own, so replacing the play scene does not
    // destroy it.
    engine::Scene store("templates", false);
    // The pools are static and shared by the tests in this program, so leftovers are cleared
    // first. The clear at the end comes before the store, and with it the template, goes out of
    // scope.
    GameMgr::objectPoolMgr.Clear();
    GameMgr::objectPoolMgr.CreatePool(PoolType::Building1, store.CreateGameObject("Block"));

    GameMgr::GotoLobby();
    s.world.Step();
    EXPECT_EQ(s.scenes.ActiveScene().Name(), GameMgr::LobbyScene);
    EXPECT_EQ(s.scenes.ActiveScene().ObjectCount(), 1) << "the holder went with the play scene";
    // The pools are still known until the play scene clears them, and still hand out copies.
    engine::GameObject* piece = GameMgr::objectPoolMgr.Get(PoolType::Building1, nullptr);
    ASSERT_NE(piece, nullptr);
    // Asked for without a parent, the copy lands in the scene active now, the lobby.
    EXPECT_EQ(piece->GetScene(), &s.scenes.ActiveScene());
    GameMgr::objectPoolMgr.Clear();
}

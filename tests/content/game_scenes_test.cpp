// The game's three scenes as a player meets them: the boot scene reaching a playable board with
// every reference of the play scene set, the HUD leading to the lobby and its play button back,
// and the screen templates registered where the game asks for them.
#include "content/game_content.h"
#include "content/templates/lobby_templates.h"
#include "content/templates/ui_templates.h"
#include "engine/automation/tap_target.h"
#include "engine/backend/headless/headless_world.h"
#include "engine/core/log.h"
#include "engine/device/handheld.h"
#include "engine/overlay/headless_overlay.h"
#include "engine/services/player_prefs.h"
#include "engine/services/resources.h"
#include "engine/services/scratch_folder.h"
#include "engine/services/user_data.h"
#include "game/audio/audio_mgr.h"
#include "game/board/build_flyer.h"
#include "game/board/game_director.h"
#include "game/board/keyboard_play.h"
#include "game/board/notes_auto_clear_switch.h"
#include "game/board/notes_mode.h"
#include "game/board/place_building_wrapper.h"
#include "game/board/place_mgr.h"
#include "game/camera/object_click_mgr.h"
#include "game/camera/point_drag_rotate_object.h"
#include "game/flow/game_mgr.h"
#include "game/lobby/lobby.h"
#include "game/lobby/lobby_bg_player.h"
#include "game/lobby/stage_preview_item.h"
#include "game/scenery/car_manager.h"
#include "game/scenery/path.h"
#include "game/scenery/tree_manager.h"
#include "game/ui/base_ui.h"
#include "game/ui/common_win_settle_window.h"
#include "game/ui/escape_key.h"
#include "game/ui/guide.h"
#include "game/ui/quit_window.h"
#include "game/ui/setting_window.h"
#include "game/ui/window_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::automation::FieldWidgetCentre;

// Every reference a component declares that reads as absent, by field name; lists count when
// empty or holding an absent entry.
std::vector<std::string> UnsetReferences(engine::Component& component) {
    // The component hands over its declared fields one by one. A field that is neither a reference
    // nor a list of references is passed over.
    struct Collect : engine::FieldVisitor {
        std::vector<std::string> unset;
        void Visit(const char* name, engine::FieldRef field) override {
            // `ref` points at a pointer held in the variant, hence the double step to reach the
            // object.
            if (auto* ref = std::get_if<engine::RefBase*>(&field); ref && !(*ref)->GetObject()) {
                unset.emplace_back(name);
            }
            if (auto* list = std::get_if<engine::RefListView>(&field)) {
                // Starts false for an empty list. One absent entry among three also makes it
                // false, and the list's name is still added only once.
                bool complete = list->Size() > 0;
                for (std::size_t i = 0; i < list->Size(); ++i) {
                    complete = complete && list->At(i).GetObject();
                }
                if (!complete) {
                    unset.emplace_back(name);
                }
            }
        }
    } collect;
    component.Fields(collect);
    return collect.unset;
}

// Gives each test a world of its own and an empty user data folder. The member order matters:
// `previousHome` is read before the constructor switches folders, and `scenes` refers into
// `world`, so it must come after it. Members are destroyed in reverse, so the world goes before
// the folder it was using.
struct GameScenes : ::testing::Test {
    engine::testing_support::ScratchFolder home;
    std::filesystem::path previousHome = engine::UserDataDirectory();
    engine::HeadlessWorld world{1080, 2340};
    engine::SceneManager& scenes = world.GetRuntime().Scenes();

    GameScenes() {
        // The folder is switched before the preferences are reloaded, so that progress kept from
        // an earlier test does not reach this one. Content is registered last, with both in place.
        engine::SetUserDataDirectory(home.Path());
        engine::PlayerPrefs::Reload();
        skyline::content::RegisterGameContent(world.GetRuntime(), {});
    }
    ~GameScenes() override {
        // Same order as in the constructor: the old folder first, then a reload, so later tests do
        // not keep this test's preferences.
        engine::SetUserDataDirectory(previousHome);
        engine::PlayerPrefs::Reload();
    }

    // Waits in simulated time, not on the clock: each step adds one default delta until `seconds`
    // is used up. A step comes before each look at the scene, so a limit of 0 returns false
    // without stepping.
    bool StepUntilScene(const std::string& name, double seconds) {
        for (double waited = 0.0; waited < seconds; waited += engine::HeadlessWorld::kDefaultDelta) {
            world.Step();
            if (scenes.ActiveScene().Name() == name) {
                world.Step(); // its first frame: every component has started
                return true;
            }
        }
        return false;
    }

    // Finds a widget by the names of its component class and field, then taps the middle of it. A
    // failed ASSERT leaves only this helper, not the calling test, which goes on and fails at its
    // next check.
    void Click(std::string_view type, std::string_view field) {
        const engine::automation::TapTarget target = FieldWidgetCentre(type, field);
        ASSERT_TRUE(target.point) << type << "." << field << ": " << target.error;
        world.Tap(*target.point);
        // One more frame after the tap, before the caller looks at the result.
        world.Step();
    }
};

// The scene's one T; a test that finds none fails at once rather than reading through null.
template <class T> T& Only() {
    // T cannot be deduced and must be written out at the call. An ASSERT would not compile here
    // because it returns void; GoogleTest by default turns the exception into a failure of the
    // running test.
    T* found = engine::FindObjectOfType<T>();
    if (!found) {
        throw std::runtime_error("no component of that type in the scene");
    }
    return *found;
}

} // namespace

TEST_F(GameScenes, BootReachesAPlayableBoardWithEveryReferenceOfThePlaySceneSet) {
    // Made before the first scene loads, so the counts at the end cover loading and starting as
    // well.
    engine::LogCapture log;
    scenes.LoadSceneNow(skyline::content::BootScene);
    ASSERT_TRUE(StepUntilScene(skyline::GameMgr::GameScene, 3.0))
        << "still in " << scenes.ActiveScene().Name();

    // Building this list already proves that each component exists, since Only throws for a
    // missing one. The strings serve just to name the culprit in a failure.
    std::vector<std::pair<std::string, engine::Component*>> components{
        {"GameDirector", &Only<skyline::GameDirector>()},
        {"PlaceMgr", &Only<skyline::PlaceMgr>()},
        {"ObjectClickMgr", &Only<skyline::ObjectClickMgr>()},
        {"PointDragRotateObject", &Only<skyline::PointDragRotateObject>()},
        {"WindowManager", &Only<skyline::WindowManager>()},
        {"BaseUI", &Only<skyline::BaseUI>()},
        {"Guide", &Only<skyline::Guide>()},
        {"CarManager", &Only<skyline::CarManager>()},
        {"TreeManager", &Only<skyline::TreeManager>()},
        {"BuildFlyer", &Only<skyline::BuildFlyer>()},
        {"Path", &Only<skyline::Path>()},
        {"NotesMode", &Only<skyline::NotesMode>()},
        {"KeyboardPlay", &Only<skyline::KeyboardPlay>()},
        {"EscapeKey", &Only<skyline::EscapeKey>()},
    };
    for (auto& [name, component] : components) {
        // Comparing with an empty list, rather than testing for emptiness, makes a failure print
        // the names of the unset fields.
        EXPECT_EQ(UnsetReferences(*component), std::vector<std::string>{}) << name;
    }
    EXPECT_EQ(Only<skyline::AudioMgr>().audioClips.size(), 4u);
    EXPECT_GE(Only<skyline::Path>().Length(), 24);
    // Stage 0 is 3 x 3: nine slots, and a palette of heights 0 to 3.
    EXPECT_EQ(Only<skyline::GameDirector>().Slots().Size(), 3);
    EXPECT_EQ(Only<skyline::PlaceMgr>().Wrappers().size(), 4u);
    // The fixture's fresh preferences are what make this a first play.
    EXPECT_TRUE(Only<skyline::WindowManager>().IsWindowOpen("HelpWindow")) << "a first play opens the help";
    EXPECT_EQ(Only<skyline::Guide>().CurrentStep(), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

TEST_F(GameScenes, KeysPlayTheBuiltSceneAndEscapeClosesTheHelpBeforeItAsksToQuit) {
    scenes.LoadSceneNow(skyline::content::BootScene);
    ASSERT_TRUE(StepUntilScene(skyline::GameMgr::GameScene, 3.0));
    auto& windows = Only<skyline::WindowManager>();
    // The first Escape is spent on the help window, which leaves none open for the keys that
    // follow.
    world.PressKey(engine::KeyCode::Escape);
    EXPECT_FALSE(windows.IsWindowOpen("HelpWindow"));
    auto& director = Only<skyline::GameDirector>();
    // Right picks the cell, 2 the height, and Return builds. The height lands at 0, 0, so the
    // first arrow press brings the cursor to that corner and not past it.
    for (engine::KeyCode key : {engine::KeyCode::Right, engine::KeyCode::Alpha2, engine::KeyCode::Return}) {
        world.PressKey(key);
    }
    EXPECT_EQ(director.Slots().Height(0, 0), 2);
    EXPECT_TRUE(Only<skyline::KeyboardPlay>()._cursor->ActiveInHierarchy());
    // Control is held down across the whole press of Z, which makes it an undo: the height goes
    // from 2 back to 0.
    world.KeyDown(engine::KeyCode::LeftControl);
    world.PressKey(engine::KeyCode::Z);
    world.KeyUp(engine::KeyCode::LeftControl);
    EXPECT_EQ(director.Slots().Height(0, 0), 0);
    // Redo goes through the HUD button, showing that moves made and undone by key share their
    // history with it.
    Click("GameDirector", "_redoBtn");
    EXPECT_EQ(director.Slots().Height(0, 0), 2);

    // The same key does something else now that no window is open: it brings up the question
    // instead of closing one.
    world.PressKey(engine::KeyCode::Escape);
    EXPECT_TRUE(windows.IsWindowOpen("QuitWindow"));
    Click("QuitWindow", "_quitBtn");
    // Quitting is only a request recorded by the runtime, so the test can go on and read it.
    EXPECT_TRUE(world.GetRuntime().QuitRequested());
}

TEST_F(GameScenes, TheHudLeadsToTheLobbyAndItsPlayButtonBackToTheGame) {
    scenes.LoadSceneNow(skyline::content::BootScene);
    ASSERT_TRUE(StepUntilScene(skyline::GameMgr::GameScene, 3.0));
    // The button is looked up under WindowBase, the class that the help window's template carries,
    // not under the window's name.
    Click("WindowBase", "_closeBtn"); // the help window of a first play
    // Clicks go to a point on the screen, so the help must be gone before the lobby button behind
    // it is tried.
    ASSERT_FALSE(Only<skyline::WindowManager>().IsWindowOpen("HelpWindow"));

    Click("BaseUI", "_lobbyBtn");
    ASSERT_TRUE(StepUntilScene(skyline::GameMgr::LobbyScene, 1.0));
    // Fetched only after the scene change, because the component belongs to the lobby scene.
    skyline::Lobby& lobby = Only<skyline::Lobby>();
    EXPECT_EQ(UnsetReferences(lobby), std::vector<std::string>{});
    EXPECT_EQ(lobby.PreviewCount(), 1) << "nothing solved yet: the first stage, locked";
    EXPECT_EQ(lobby.LockedPreviews(), std::vector<int>{0});
    EXPECT_EQ(Only<skyline::LobbyBgPlayer>()._bgEffectCells.size(), 2u);

    Click("Lobby", "_playBtn");
    EXPECT_TRUE(StepUntilScene(skyline::GameMgr::GameScene, 1.0));
}

TEST_F(GameScenes, TheDebugOverlayOpensTheFailWindowBesideItsForcedWin) {
    engine::HeadlessOverlay overlay(world.GetRuntime());
    scenes.LoadSceneNow(skyline::content::BootScene);
    ASSERT_TRUE(StepUntilScene(skyline::GameMgr::GameScene, 3.0));
    Click("WindowBase", "_closeBtn"); // the help window of a first play
    for (const char* label : {"Force win", "Show fail window"}) {
        // Looked for by kind as well as label, so the words have to appear on a button.
        const engine::HeadlessOverlay::Item button{engine::HeadlessOverlay::Item::Kind::Button, label};
        EXPECT_NE(std::find(overlay.Drawn().begin(), overlay.Drawn().end(), button), overlay.Drawn().end())
            << label;
    }
    // The press is followed by a frame, which gives the game the chance to act on it before the
    // window is checked.
    overlay.PressButton("Show fail window");
    world.Step();
    EXPECT_TRUE(Only<skyline::WindowManager>().IsWindowOpen("FailSettleWindow"));
}

// A phone with no keyboard is told how to play with its fingers only; anywhere else the keys too.
TEST(ScreenTemplates, TheRulesLeaveTheKeysOutOnATouchOnlyDevice) {
    // True comes first and false last, so the device setting is left at false for the tests after
    // this one.
    for (const bool touchOnly : {true, false}) {
        // Set before the content is registered, and world and content are made anew each round, so
        // the help template matches the current setting.
        engine::Handheld::SetTouchOnly(touchOnly);
        engine::HeadlessWorld world;
        skyline::content::RegisterGameContent(world.GetRuntime(), {});
        auto* help = engine::Resources::Load<engine::GameObject>("Prefabs/UI/Window/HelpWindow");
        ASSERT_NE(help, nullptr);
        const engine::Transform* card = help->GetTransform()->Find("Card");
        ASSERT_NE(card, nullptr);
        // Both sides are booleans: touch only expects no "Keys" child, anything else expects one.
        EXPECT_EQ(card->Find("Keys") != nullptr, !touchOnly) << "touch only: " << touchOnly;
        ASSERT_NE(card->Find("Moves"), nullptr) << "the moves are told everywhere";
        ASSERT_NE(card->Find("Close"), nullptr);
    }
}

TEST(ScreenTemplates, EveryWindowAndScreenTemplateIsWhereTheGameLooksAndCarriesItsClass) {
    engine::HeadlessWorld world;
    skyline::content::RegisterGameContent(world.GetRuntime(), {});
    const auto load = [](const std::string& path) {
        return engine::Resources::Load<engine::GameObject>(path);
    };
    // The folder and window names are spelled out here, so moving or renaming a template makes
    // this test fail.
    const std::string folder = "Prefabs/UI/Window/";
    ASSERT_NE(load(folder + "HelpWindow"), nullptr);
    EXPECT_NE(load(folder + "HelpWindow")->GetComponent<skyline::WindowBase>(), nullptr);
    // Winning and losing use the same window class, so both must have three star animations and a
    // full set of references.
    for (const char* name : {"WinSettleWindow", "FailSettleWindow"}) {
        ASSERT_NE(load(folder + name), nullptr) << name;
        auto* window = load(folder + name)->GetComponent<skyline::CommonWinSettleWindow>();
        ASSERT_NE(window, nullptr) << name;
        EXPECT_EQ(window->_starAnims.size(), 3u) << name;
        EXPECT_EQ(UnsetReferences(*window), std::vector<std::string>{}) << name;
    }
    ASSERT_NE(load(folder + "QuitWindow"), nullptr);
    auto* quit = load(folder + "QuitWindow")->GetComponent<skyline::QuitWindow>();
    ASSERT_NE(quit, nullptr);
    EXPECT_EQ(UnsetReferences(*quit), std::vector<std::string>{});
    ASSERT_NE(load(folder + "SettingWindow"), nullptr);
    auto* settings = load(folder + "SettingWindow")->GetComponent<skyline::SettingWindow>();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(UnsetReferences(*settings), std::vector<std::string>{});
    // The switch is a component of its own inside the settings window. The check of
    // SettingWindow's fields does not reach the switch's own references, so they are checked
    // separately.
    auto* autoClear =
        load(folder + "SettingWindow")->GetComponentInChildren<skyline::NotesAutoClearSwitch>(true);
    ASSERT_NE(autoClear, nullptr);
    EXPECT_EQ(UnsetReferences(*autoClear), std::vector<std::string>{});

    // These two templates are found through the content's own constants, so a changed path is
    // followed here; what is tested is that something is registered there with the right class and
    // nothing unset.
    ASSERT_NE(load(skyline::content::kPaletteButtonPath), nullptr);
    auto* button = load(skyline::content::kPaletteButtonPath)->GetComponent<skyline::PlaceBuildingWrapper>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(UnsetReferences(*button), std::vector<std::string>{});
    ASSERT_NE(load(skyline::content::kPreviewTemplatePath), nullptr);
    auto* preview = load(skyline::content::kPreviewTemplatePath)->GetComponent<skyline::StagePreviewItem>();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(UnsetReferences(*preview), std::vector<std::string>{});
}

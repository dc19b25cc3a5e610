/*
 * Drives the play scene with JSON script lines and checks the replies against the board, palette,
 * windows and preferences. Each test first calls EnterPlay, which writes a stage table, boots the
 * data manager, builds the templates, loads the scene and then fills the shared pools and the
 * board. After that, Put changes cells directly, while Run sends commands that act as a player's
 * taps and returns one reply per script line. State is the short form for reading the whole
 * snapshot. The object pools are shared by all worlds, so they are emptied both before a board is
 * built and when the fixture goes.
 */
#include "game/automation/game_screen_points.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/services/player_prefs.h"
#include "engine/services/resources.h"
#include "engine/ui/ui_scene.h"
#include "game/audio/audio_mgr.h"
#include "game/audio/audio_test_support.h"
#include "game/board/build_flyer.h"
#include "game/board/building.h"
#include "game/board/game_director.h"
#include "game/board/place_building_wrapper.h"
#include "game/board/place_mgr.h"
#include "game/camera/object_click_mgr.h"
#include "game/data/data_manager_world.h"
#include "game/flow/game_mgr.h"
#include "game/scenery/car_manager.h"
#include "game/ui/base_ui.h"
#include "game/ui/guide.h"
#include "game/ui/window_base.h"
#include "game/ui/window_manager.h"

#include "support/script_lines.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using engine::automation::ScriptRunner;
using Json = nlohmann::ordered_json;
using skyline::PoolType;

// Stage 0: a 3 x 3 board; stage 1 is there so the table has more than one.
constexpr const char* Table = R"([
    {"id": 1, "Theme": "Night", "Name": "First", "SkyColor": "203040",
     "drectionTips": [{"direction": 0, "amount": [0, 2, 0]}]},
    {"id": 2, "Theme": "Night", "Name": "Second", "SkyColor": "203040",
     "drectionTips": [{"direction": 0, "amount": [0, 0, 0, 0]}]}
])";

// The templates of the play scene, in the registry of the test's runtime.
struct Templates {
    // The index is the height: EnterPlay makes pool h from pieces[h], so the order of the pushes
    // matters.
    std::vector<engine::GameObject*> pieces; // heights 0..3
    engine::GameObject* slot = nullptr;
    engine::GameObject* paletteButton = nullptr;

    Templates() {
        engine::Scene& store = engine::Resources::TemplateStore();
        for (int level = 0; level <= 3; ++level) {
            engine::GameObject* root = store.CreateGameObject("DriverPiece" + std::to_string(level));
            root->SetTag(skyline::Building::Tag);
            auto* building = root->AddComponent<skyline::Building>();
            // The box spans y 0 to 1, so the piece stands on the ground. It is 0.9 wide, and with
            // slots 1.2 apart the middle piece covers x -0.45 to 0.45 while its neighbour starts
            // at 0.75. The 0.3 gap keeps neighbouring colliders from touching.
            root->AddComponent<engine::BoxCollider>(glm::vec3(0, 0.5f, 0), glm::vec3(0.9f, 1, 0.9f));
            building->_arrowObj = store.CreateGameObject("Arrow", root->GetTransform());
            // Height 0 is the empty piece: it has a collider, so it can still be tapped, but its
            // model pointers stay unset.
            if (level > 0) {
                building->_normalModel = store.CreateGameObject("Normal", root->GetTransform());
                building->_warnModel = store.CreateGameObject("Warn", root->GetTransform());
            }
            pieces.push_back(root);
        }
        slot = store.CreateGameObject("DriverSlot");
        slot->AddComponent<skyline::Slot>();
        paletteButton = store.CreateGameObject("DriverPaletteButton");
        auto* wrapper = paletteButton->AddComponent<skyline::PlaceBuildingWrapper>();
        engine::RequireRectTransform(*paletteButton)->SetSizeDelta({100, 100});
        paletteButton->AddComponent<engine::Image>();
        wrapper->_button = paletteButton->AddComponent<engine::Button>();
        engine::GameObject* window = store.CreateGameObject("DriverHelpWindow");
        auto* base = window->AddComponent<skyline::WindowBase>();
        engine::GameObject* close = store.CreateGameObject("Close", window->GetTransform());
        ui_scene::Place(close, {900, 2000}, {80, 80});
        close->AddComponent<engine::Image>();
        base->_closeBtn = close->AddComponent<engine::Button>();
        // The tests open this window by the last part of the path, "HelpWindow", and the
        // automation replies use that same name.
        engine::Resources::Register("Prefabs/UI/Window/HelpWindow", *window);
    }
};

// The fixture alone does not make a board: the scene pointers below are null until EnterPlay has
// run the scene's builder, so a test calls EnterPlay before Put, Run or State.
struct GameAutomationTest : testing_support::DataManagerWorld {
    game_testing::HeardSounds heard;
    ScriptRunner runner;
    skyline::GameDirector* director = nullptr;
    skyline::PlaceMgr* palette = nullptr;
    skyline::WindowManager* windows = nullptr;
    // Heights reported by OnPlaceClickEvent, in click order. A palette command that is refused
    // must leave this list unchanged.
    std::vector<int> placeClicks;
    // Filled by EnterPlay once the data manager has booted. The registered scene builder keeps a
    // reference into this value, so it must not be reset or replaced while "Play" can still be
    // loaded.
    std::optional<Templates> templates;

    GameAutomationTest() { skyline::InstallGameAutomation(runner); }
    // The pools are static and outlive the fixture. A destructor's body runs before the members
    // and the base are destroyed, so the pools let go of their pieces while the templates still
    // exist.
    ~GameAutomationTest() override { skyline::GameMgr::objectPoolMgr.Clear(); }

    // The play scene as a builder would make it, with the director's selection on a tap; `more` adds
    // the components a test looks at.
    void EnterPlay(const std::function<void(engine::Scene&)>& more = {}) {
        // The table has to be written before Boot, because the next line already expects it to be
        // loaded.
        WriteTable(Table);
        ASSERT_EQ(Boot()->TableState(), skyline::StageTableState::Loaded);
        templates.emplace();
        const Templates& t = *templates;
        // `more` is captured by value: the builder is stored in the scene registry, while the
        // argument is often a temporary that dies when EnterPlay returns.
        scenes.RegisterScene("Play", [this, &t, more](engine::Scene& s) {
            s.CreateGameObject("GameMgr")->AddComponent<skyline::GameMgr>();
            engine::GameObject* eye = s.CreateGameObject("Camera");
            eye->GetTransform()->SetPosition({0, 9, -7});
            // The camera stands above and on the -z side of the board and looks at the origin,
            // where the middle cell lies. It therefore sees the top and the -z face of a piece,
            // which is what the hiding test relies on.
            eye->GetTransform()->LookAt(glm::vec3(0.0f));
            auto* camera = eye->AddComponent<engine::Camera>();
            s.CreateGameObject("Clicks")->AddComponent<skyline::ObjectClickMgr>()->_camera = camera;
            director = s.CreateGameObject("Director")->AddComponent<skyline::GameDirector>();
            director->SetEnabled(
                false); // the test builds the board itself: no stage set-up at the first frame
            director->_camera = camera;
            director->_slotRoot = s.CreateGameObject("Board")->GetTransform();
            director->_soltTemplate = t.slot;
            director->_slotWidth = 1.2f;
            auto* canvas = s.CreateGameObject("Canvas")->AddComponent<engine::Canvas>();
            engine::GameObject* row = s.CreateGameObject("Palette", canvas->GetTransform());
            palette = s.CreateGameObject("PlaceMgr")->AddComponent<skyline::PlaceMgr>();
            palette->_buildingWrapper = t.paletteButton;
            palette->_wrapperRoot = row->GetTransform();
            windows = s.CreateGameObject("Windows")->AddComponent<skyline::WindowManager>();
            windows->_windowRoot = canvas->GetTransform();
            auto* audio = s.CreateGameObject("Audio")->AddComponent<skyline::AudioMgr>();
            audio->audioClips = {game_testing::MakeClip("Drag", 0.2)};
            if (more) {
                more(s);
            }
        });
        scenes.LoadSceneNow("Play");
        // Drops whatever an earlier test left in the shared pools, then makes one pool per height
        // from this test's templates. This has to precede CreateSlots, since the new slots take
        // their empty pieces from pool 0.
        skyline::GameMgr::objectPoolMgr.Clear();
        for (int level = 0; level <= 3; ++level) {
            skyline::GameMgr::objectPoolMgr.CreatePool(static_cast<PoolType>(level), t.pieces[level]);
        }
        // Stage 0 has three amounts in its clue, which gives a side of 3. The loops over rows and
        // columns below count on that size.
        ASSERT_EQ(director->CreateSlots(*skyline::GameDataManager::Instance()->GetStageConfig(0)), 3);
        // The director is disabled, so this listener passes a tap on to the slots. Each of the
        // nine is offered the same hit, and the outcome is read back through the `selected` key.
        skyline::GameMgr::Instance()->OnObjectClickEvent.Add([this](const engine::RaycastHit& hit) {
            for (int r = 0; r < 3; ++r) {
                for (int c = 0; c < 3; ++c) {
                    director->Slots().At(r, c)->TryLockSlot(hit);
                }
            }
        });
        skyline::GameMgr::Instance()->OnPlaceClickEvent.Add([this](int h) { placeClicks.push_back(h); });
        world.Step(); // the palette makes its buttons
        // Spreads the buttons so that a tap at a screen point can meet only one of them. Their
        // centres are at x 150, 300, 450 and 600; at 100 px wide the first covers 100 to 200 and
        // the second starts at 250.
        int h = 0;
        for (const auto& wrapper : palette->Wrappers()) {
            ui_scene::Place(wrapper->GetGameObject(), {150.0f + 150.0f * static_cast<float>(h++), 200},
                            {100, 100});
        }
    }

    // Sets a cell without going through taps or the palette. The height doubles as the pool type,
    // so it must be 0 to 3, the pools EnterPlay made.
    void Put(int row, int col, int height) {
        director->Slots().At(row, col)->TryRefreshSlot(static_cast<PoolType>(height), height, true, nullptr);
    }

    // Replies come back in script order, one per line, and a refused command still has its reply,
    // with `error` in it. That is why the tests index the result by line number.
    std::vector<Json> Run(const std::string& text) {
        return testing_support::RunScriptLines(runner, world, text);
    }
    Json State() { return Run(R"({"do":"state"})").at(0)["state"]; }
};

TEST_F(GameAutomationTest, TapCellReachesThatCellsPieceThroughTheBoardCameraAndTheRayCast) {
    EnterPlay();
    Put(1, 1, 3); // a tall block in the middle must not take taps meant for its neighbours
    // The tap and the check run in one script, for example tap_cell with row 1 and col 2, then an
    // expectation that `selected` equals [1,2]. The selection is not cleared between rounds, so
    // each round also shows that it moves from the cell before.
    for (auto [row, col] : {std::pair{0, 0}, {1, 2}, {2, 1}, {1, 1}, {2, 2}}) {
        SCOPED_TRACE(testing::Message() << row << ", " << col);
        auto lines = Run(R"({"do":"tap_cell","row":)" + std::to_string(row) + R"(,"col":)" +
                         std::to_string(col) + "}\n" + R"({"do":"expect","path":"selected","equals":[)" +
                         std::to_string(row) + "," + std::to_string(col) + "]}");
        EXPECT_TRUE(lines.at(0)["ok"]) << lines[0].dump();
        EXPECT_TRUE(lines.at(1)["ok"]) << lines[1].dump();
    }
}

TEST_F(GameAutomationTest, TapCellAimsAtAStripOfThePieceThatShowsAndNamesWhatHidesAWholeOne) {
    EnterPlay();
    // A slab just over the middle piece hides its top but for a strip along +x; the piece in front
    // hides its front face.
    engine::GameObject* slab = engine::CreateGameObject("Slab");
    slab->GetTransform()->SetPosition({0, 1.05f, 0});
    // The collider spans x -0.6 to 0.3 and y 1.025 to 1.075, just above the piece's top at y 1.
    // The top reaches x 0.45, so only the strip from 0.3 to 0.45 is left in view, and a tap aimed
    // at the piece's centre would hit the slab.
    slab->AddComponent<engine::BoxCollider>(glm::vec3(-0.15f, 0, 0), glm::vec3(0.9f, 0.05f, 1.2f));
    auto lines = Run("{\"do\":\"tap_cell\",\"row\":1,\"col\":1}\n"
                     "{\"do\":\"expect\",\"path\":\"selected\",\"equals\":[1,1]}\n");
    EXPECT_TRUE(lines.at(0)["ok"]) << lines[0].dump();
    EXPECT_TRUE(lines.at(1)["ok"]) << lines[1].dump();

    // Now the slab spans x -1.65 to 1.35 and z -1.5 to 1.5, so no strip of the middle piece is
    // left and the command has to name the object in the way.
    slab->GetComponent<engine::BoxCollider>()->SetSize({3, 0.05f, 3});
    lines = Run(R"({"do":"tap_cell","row":1,"col":1})");
    EXPECT_EQ(lines.at(0)["error"], "the piece in cell [1, 1] is hidden from the board camera by 'Slab'");
}

TEST_F(GameAutomationTest, PaletteTapsTheButtonOfThatHeightThroughTheUi) {
    EnterPlay();
    // Height 4 has no button, so the third line is refused. The script still goes on to the fourth
    // line, and the refusal adds nothing to placeClicks, which stays at 2, 0.
    auto lines =
        Run("{\"do\":\"palette\",\"height\":2}\n{\"do\":\"palette\",\"height\":0}\n"
            "{\"do\":\"palette\",\"height\":4}\n{\"do\":\"expect\",\"path\":\"palette\",\"equals\":true}\n");
    EXPECT_EQ(placeClicks, (std::vector<int>{2, 0}));
    EXPECT_EQ(lines.at(2)["error"], "height 4 is not on the palette (it offers 0 to 3)");
    EXPECT_TRUE(lines.at(3)["ok"]);

    skyline::GameMgr::Instance()->OnCreateCityComplete.Invoke(); // the palette hides
    lines =
        Run("{\"do\":\"palette\",\"height\":1}\n{\"do\":\"expect\",\"path\":\"palette\",\"equals\":false}\n");
    // Only this part of the message is checked, so the rest of its wording may change without
    // breaking the test.
    EXPECT_NE(lines.at(0)["error"].get<std::string>().find("is not shown"), std::string::npos)
        << lines[0].dump();
    EXPECT_TRUE(lines.at(1)["ok"]);
    // Still the two clicks from the first script: the tap on the hidden palette reached no button.
    EXPECT_EQ(placeClicks.size(), 2u);
}

TEST_F(GameAutomationTest, StateReadsTheStageBoardWarningsWindowsSoundsAndPrefs) {
    EnterPlay();
    Put(0, 1, 2);
    Put(2, 0, 2);
    Put(2, 1, 1);
    // The warning is set by hand on one cell, so the snapshot must show a single true, at row 2,
    // column 0.
    director->Slots().Warn(2, 0, true);
    windows->OpenWindow("HelpWindow");
    skyline::AudioMgr::Intance->Play(skyline::AudioMgr::SoundIndex::Drag,
                                     skyline::AudioMgr::SoundType::ShortAudio);
    // A finished city is stored under its stage index as the key, with the paths of its pieces
    // joined by '|'. The snapshot gives the string back unsplit under `cities`.
    engine::PlayerPrefs::SetString("0", "Prefabs/Building/Night/2/A|Prefabs/Building/Night/1/B");
    engine::PlayerPrefs::SetFloat("volume", 0.0f);

    const Json state = State();
    EXPECT_EQ(state["scene"], "Play");
    // One clue leaves the board open: only guessing finishes it.
    EXPECT_EQ(state["stage"], Json::parse(R"({"index":0,"size":3,"theme":"Night","name":"First","mode":"table",
        "grade":"guess","clues":[{"direction":0,"amount":[0,2,0]}]})"));
    // The outer array holds rows and the inner ones columns: Put(2, 0, 2) and Put(2, 1, 1) give
    // the last row [2,1,0].
    EXPECT_EQ(state["board"], Json::parse("[[0,2,0],[0,0,0],[2,1,0]]"));
    EXPECT_EQ(state["warnings"], Json::parse("[[false,false,false],[false,false,false],[true,false,false]]"));
    // With a board but no selection the key is present and null; in a scene without a board it is
    // missing altogether.
    EXPECT_EQ(state["selected"], nullptr);
    EXPECT_EQ(state["windows"], Json::parse(R"(["HelpWindow"])"));
    EXPECT_EQ(state["palette"], true);
    ASSERT_EQ(state["sounds"].size(), 1u);
    EXPECT_EQ(state["sounds"][0]["name"], "Drag");
    EXPECT_EQ(state["prefs"]["volume"], 0.0);
    EXPECT_EQ(state["prefs"]["cities"],
              Json::parse(R"({"0":"Prefabs/Building/Night/2/A|Prefabs/Building/Night/1/B"})"));
    EXPECT_EQ(state["errors"], 0);
}

TEST_F(GameAutomationTest, StateCountsThePooledPiecesAndListsCitiesWhateverFrontierIsStored) {
    EnterPlay();
    Put(0, 1, 2); // the empty piece goes back to its pool
    Put(2, 0, 2);
    Put(2, 0, 0); // and the block to its own
    engine::PlayerPrefs::SetString("1", "Prefabs/Building/Night/1/A");
    // A spoiled frontier bounds nothing the state lists: it reads the table's stages.
    engine::PlayerPrefs::SetInt("UnLockedStage", std::numeric_limits<int>::max());

    const Json state = State();
    // The counts are idle pieces, not those on the board. Pool 0 gains one at each of the first
    // two Puts and gives one back out at the third: 1 + 1 - 1 = 1. Pool 2 holds the block that the
    // third Put took off the board, while the one at row 0, column 1 is still in use.
    EXPECT_EQ(state["pools"], Json::parse(R"({"Building0":1,"Building1":0,"Building2":1,"Building3":0})"));
    // The stored number is reported as it is, with no clamping to the two stages of the table.
    EXPECT_EQ(state["prefs"]["UnLockedStage"], std::numeric_limits<int>::max());
    EXPECT_EQ(state["prefs"]["cities"], Json::parse(R"({"1":"Prefabs/Building/Night/1/A"})"));
}

TEST_F(GameAutomationTest, StateFollowsTheGuideTheHudAndTheFinishedCity) {
    // The builder runs inside EnterPlay and fills this local through its reference capture, so the
    // pointer is set once EnterPlay returns.
    engine::GameObject* hud = nullptr;
    EnterPlay([&hud](engine::Scene& s) {
        hud = s.CreateGameObject("HUD");
        hud->AddComponent<skyline::BaseUI>();
        s.CreateGameObject("Guide")->AddComponent<skyline::Guide>();
        s.CreateGameObject("Cars")->AddComponent<skyline::CarManager>();
        auto* flyers = s.CreateGameObject("Flyers")->AddComponent<skyline::BuildFlyer>();
        for (const char* name : {"Balloon", "Plane"}) {
            flyers->_flyers.emplace_back(s.CreateGameObject(name, flyers->GetTransform()));
        }
        // Two flyers exist but only one may go up, so the count of 1 at the end shows that the
        // snapshot counts flyers in flight, not the objects in the list.
        flyers->_amount = 1;
    });
    Json state = State();
    EXPECT_EQ(state["hud"], true);
    EXPECT_EQ(state["guideStep"], 1); // a first play
    EXPECT_EQ(state["flyers"], 0);
    EXPECT_EQ(state["cars"], 0);
    // A car manager without cars gives an empty array; the key is left out only when the scene has
    // no car manager.
    EXPECT_EQ(state["carPoses"], Json::array());

    // The guide moves on with the player's own taps: height 3, then any piece.
    auto lines =
        Run("{\"do\":\"palette\",\"height\":3}\n{\"do\":\"expect\",\"path\":\"guideStep\",\"equals\":2}\n"
            "{\"do\":\"tap_cell\",\"row\":0,\"col\":1}\n"
            "{\"do\":\"expect\",\"path\":\"guideStep\",\"equals\":3}\n");
    for (const Json& line : lines) {
        EXPECT_TRUE(line["ok"]) << line.dump();
    }

    // The director hides the HUD by switching its object off: still reported, as hidden.
    skyline::GameMgr::Instance()->OnCreateCityComplete.Invoke();
    hud->SetActive(false);
    state = State();
    EXPECT_EQ(state["hud"], false);
    EXPECT_EQ(state["flyers"], 1);
}

TEST_F(GameAutomationTest, CloseWindowTapsTheCloseButtonOfTheOpenWindow) {
    EnterPlay();
    windows->OpenWindow("HelpWindow");
    // The second close_window finds nothing open, which shows that the first tap really closed the
    // window and that a repeat is refused instead of passing silently.
    auto lines = Run("{\"do\":\"close_window\",\"name\":\"HelpWindow\"}\n"
                     "{\"do\":\"expect\",\"path\":\"windows\",\"equals\":[]}\n"
                     "{\"do\":\"close_window\",\"name\":\"HelpWindow\"}\n");
    EXPECT_TRUE(lines.at(0)["ok"]) << lines[0].dump();
    EXPECT_TRUE(lines.at(1)["ok"]) << lines[1].dump();
    EXPECT_EQ(lines.at(2)["error"], "window 'HelpWindow' is not open (open: none)");
}

TEST_F(GameAutomationTest, CellsOutsideTheBoardHiddenPiecesAndScenesWithoutABoardAreRefused) {
    EnterPlay();
    // Switches off only the piece; the slot stays on the board. Cell [0, 0] is thus a valid cell
    // with nothing to tap, and its error must differ from the one for row 3, the first row
    // outside.
    director->Slots().At(0, 0)->Building->GetGameObject()->SetActive(false);
    auto lines =
        Run("{\"do\":\"tap_cell\",\"row\":3,\"col\":0}\n{\"do\":\"tap_cell\",\"row\":0,\"col\":0}\n");
    EXPECT_EQ(lines.at(0)["error"], "cell [3, 0] is outside the 3 x 3 board (rows and columns 0 to 2)");
    EXPECT_EQ(lines.at(1)["error"], "the piece in cell [0, 0] is not shown");

    // Loading this scene takes the board, palette and windows away, so the fixture's scene
    // pointers must not be used from here on.
    scenes.RegisterScene("Empty", [](engine::Scene&) {});
    scenes.LoadSceneNow("Empty");
    lines = Run("{\"do\":\"tap_cell\",\"row\":0,\"col\":0}\n{\"do\":\"palette\",\"height\":1}\n"
                "{\"do\":\"close_window\",\"name\":\"HelpWindow\"}\n{\"do\":\"state\"}\n");
    EXPECT_EQ(lines.at(0)["error"], "no board in the scene 'Empty'");
    EXPECT_EQ(lines.at(1)["error"], "no palette in the scene 'Empty'");
    EXPECT_EQ(lines.at(2)["error"], "no window manager in the scene 'Empty'");
    // The data manager survives the change; the board's keys do not apply.
    const Json& state = lines.at(3)["state"];
    EXPECT_TRUE(state.contains("stage"));
    // These keys must be missing, not null, so that a script can tell "no such thing in this
    // scene" from "nothing selected".
    for (const char* absent :
         {"board", "warnings", "selected", "selectedLevel", "slotLock", "cityBuilt", "windows", "hud",
          "palette", "cars", "carPoses", "trees", "flyers", "guideStep", "lobby"}) {
        EXPECT_FALSE(state.contains(absent)) << absent;
    }
}

} // namespace

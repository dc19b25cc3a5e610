// A play scene "Game" as the game builds it, made of stand-ins: the data manager with a table of
// four stages, GameMgr, sounds, windows, the palette on a canvas, the drag rig with the board root,
// tap detection through a camera, the HUD and the director wired to all of it. Content the
// director loads by path (materials, pictures, city buildings, windows) is registered here too.
//
// Stage 0: 4 x 4 with a clue on every line, solved by Solution4; stage 1: 3 x 3 without clues (any
// Latin square solves it); stage 2: no clue lists; stage 3: 3 x 3 without clues and a sky colour
// that is no colour.
#pragma once

#include "board_world.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/services/player_prefs.h"
#include "engine/services/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/audio/audio_mgr.h"
#include "game/audio/audio_test_support.h"
#include "game/board/game_director.h"
#include "game/board/info_board.h"
#include "game/board/place_building_wrapper.h"
#include "game/board/place_mgr.h"
#include "game/camera/object_click_mgr.h"
#include "game/camera/point_drag_rotate_object.h"
#include "game/data/data_manager_world.h"
#include "game/flow/game_mgr.h"
#include "game/ui/window_base.h"
#include "game/ui/window_manager.h"

#include <array>
#include <string>
#include <vector>

namespace board_testing {

constexpr const char* PlayTable = R"([
    {"id": 1, "Theme": "Candy", "Name": "A", "SkyColor": "A0C8FF", "drectionTips": [
        {"direction": 0, "amount": [2, 2, 3, 1]}, {"direction": 1, "amount": [2, 1, 2, 2]},
        {"direction": 2, "amount": [2, 1, 3, 2]}, {"direction": 3, "amount": [1, 3, 4, 2]}]},
    {"id": 2, "Theme": "Candy", "Name": "B", "SkyColor": "102030",
     "drectionTips": [{"direction": 1, "amount": [0, 0, 0]}]},
    {"id": 3, "Theme": "Candy", "Name": "C", "SkyColor": "102030", "drectionTips": []},
    {"id": 4, "Theme": "Candy", "Name": "D", "SkyColor": "nope",
     "drectionTips": [{"direction": 1, "amount": [0, 0, 0]}]}
])";

// The one solution of stage 0, [row][column].
constexpr std::array<std::array<int, 4>, 4> Solution4{
    {{2, 1, 4, 3}, {4, 3, 2, 1}, {1, 4, 3, 2}, {3, 2, 1, 4}}};

// Records the game time at which its object was first switched on.
class EnableStamp : public engine::Component {
public:
    double at = -1.0;

protected:
    void OnEnable() override {
        if (at < 0) {
            at = engine::Time::GameTime();
        }
    }
};

// A window that remembers when it was opened.
class StampedWindow : public skyline::WindowBase {
public:
    double openedAt = -1.0;
    void Open(std::function<void()> onClose) override {
        openedAt = engine::Time::GameTime();
        WindowBase::Open(std::move(onClose));
    }
};

struct SoundsFirst {
    game_testing::HeardSounds heard;
};

struct PlayScene : SoundsFirst, testing_support::DataManagerWorld, BoardTemplates {
    // Content, as the test sets it before Enter: detailed buildings per height folder (none for
    // `missingHeight`) and block materials for heights 1..materialCount.
    int buildingsPerHeight = 1;
    int missingHeight = 0;
    int materialCount = 4;

    // The scene's parts, found again after every load of "Game".
    skyline::GameDirector* director = nullptr;
    skyline::PointDragRotateObject* drager = nullptr;
    engine::Camera* camera = nullptr;
    engine::Camera* sky = nullptr;
    engine::GameObject* hud = nullptr;
    engine::GameObject* effect = nullptr;
    engine::Transform* palette = nullptr;
    int gameLoads = 0;

    PlayScene() {
        layout = {{3, MakeFoundation(3), 60.0f}, {4, MakeFoundation(4), 60.0f}};
        scenes.RegisterScene("Game", [this](engine::Scene& s) { BuildGame(s); });
    }

    // Boots with the table, sets the playing stage and the first-play flag, and runs the play
    // scene's set-up.
    void Enter(int stage, bool firstPlay = false) {
        RegisterContent();
        RegisterBuildings();
        WriteTable(PlayTable);
        ASSERT_EQ(Boot()->TableState(), skyline::StageTableState::Loaded);
        engine::PlayerPrefs::SetInt("PlayingStage", stage);
        engine::PlayerPrefs::SetInt("first", firstPlay ? 0 : 1);
        scenes.LoadSceneNow("Game");
        world.Step();
    }

    // The play scene from scratch, as the win window's close action loads it.
    void Reload() {
        scenes.LoadSceneNow("Game");
        world.Step();
    }

    // --- moves, as the palette and tap detection raise them --------------------------------------

    [[nodiscard]] skyline::Slot* At(int row, int column) const { return director->Slots().At(row, column); }
    [[nodiscard]] int Height(int row, int column) const { return At(row, column)->GetBuildingLevel(); }
    [[nodiscard]] skyline::PlaceBuildingWrapper* Button(int height) const {
        return skyline::PlaceMgr::Instance()->Wrappers().at(static_cast<size_t>(height)).Get();
    }
    void Palette(int height) const { Button(height)->_button->OnClick().Invoke(); }
    void Tap(int row, int column) const {
        skyline::GameMgr::Instance()->OnObjectClickEvent.Invoke(HitOn(At(row, column)->Building.Get()));
    }
    // The highlighted height; -1 for none, -2 for more than one.
    [[nodiscard]] int Highlighted() const {
        int found = -1;
        for (const auto& wrapper : skyline::PlaceMgr::Instance()->Wrappers()) {
            if (wrapper->_selectedImg->Enabled()) {
                found = found == -1 ? wrapper->Level() : -2;
            }
        }
        return found;
    }
    [[nodiscard]] engine::GameObject* Foundation() const {
        for (engine::Transform* child : director->_slotRoot->Children()) {
            if (child->GetGameObject()->Name() == "Foundation(Clone)") {
                return child->GetGameObject();
            }
        }
        return nullptr;
    }
    // The window of that name, once the manager has loaded it.
    [[nodiscard]] static StampedWindow* Window(std::string_view name) {
        return skyline::WindowManager::Instance()->FindWindow<StampedWindow>(name);
    }

    // --- the scene ------------------------------------------------------------------------------

    void BuildGame(engine::Scene& s) {
        ++gameLoads;
        s.CreateGameObject("GameMgr")->AddComponent<skyline::GameMgr>();
        auto* audio = s.CreateGameObject("AudioMgr")->AddComponent<skyline::AudioMgr>();
        for (const char* name : {"Click", "Drag", "Hit", "Ribbon"}) {
            audio->audioClips.push_back(game_testing::MakeClip(name, 0.1));
        }

        engine::GameObject* camObject = s.CreateGameObject("Camera");
        camObject->GetTransform()->SetPosition({0, 9, -7});
        camObject->GetTransform()->LookAt(glm::vec3(0.0f));
        camera = camObject->AddComponent<engine::Camera>();
        s.CreateGameObject("ObjectClickMgr")->AddComponent<skyline::ObjectClickMgr>()->_camera = camera;
        sky = s.CreateGameObject("SkyCamera")->AddComponent<engine::Camera>();
        sky->SetBackgroundColor({0.5f, 0.5f, 0.5f, 1.0f});

        engine::GameObject* spin = s.CreateGameObject("RotateH");
        engine::GameObject* tilt = s.CreateGameObject("RotateV", spin->GetTransform());
        engine::GameObject* root = s.CreateGameObject("SlotRoot", tilt->GetTransform());
        engine::GameObject* settle = s.CreateGameObject("SettleView");
        settle->SetActive(false);
        drager = s.CreateGameObject("Drager")->AddComponent<skyline::PointDragRotateObject>();
        drager->_rotate_h = spin->GetTransform();
        drager->_rotate_v = tilt->GetTransform();
        drager->_settleViewObj = settle;

        engine::GameObject* canvas = s.CreateGameObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        // The HUD covers the screen; the palette lies along its bottom edge, below the board, since
        // a tap on a button reaches whatever piece lies under it as well.
        hud = s.CreateGameObject("HUD", canvas->GetTransform());
        engine::RectTransform* hudRect = engine::RequireRectTransform(*hud);
        hudRect->SetAnchorMin({0, 0});
        hudRect->SetAnchorMax({1, 1});
        hudRect->SetSizeDelta({0, 0});
        engine::GameObject* paletteObject = s.CreateGameObject("Palette", hud->GetTransform());
        auto* row = paletteObject->AddComponent<engine::HorizontalLayoutGroup>();
        row->SetSpacing(20);
        PlaceInCanvas(*engine::RequireRectTransform(*paletteObject), {540, 200}, {1000, 200});
        palette = paletteObject->GetTransform();
        auto* paletteMgr = s.CreateGameObject("PlaceMgr")->AddComponent<skyline::PlaceMgr>();
        paletteMgr->_buildingWrapper = MakePaletteButton();
        paletteMgr->_wrapperRoot = palette;
        engine::GameObject* clear = s.CreateGameObject("ClearBtn", hud->GetTransform());
        PlaceInCanvas(*engine::RequireRectTransform(*clear), {900, 2200}, {150, 100});
        clear->AddComponent<engine::Image>();
        auto* stageText = s.CreateGameObject("StageText", hud->GetTransform())->AddComponent<engine::Text>();
        engine::GameObject* windows = s.CreateGameObject("Windows", canvas->GetTransform());
        windows->AddComponent<skyline::WindowManager>()->_windowRoot = windows->GetTransform();

        effect = s.CreateGameObject("BuildEffect");
        effect->SetActive(false);
        effect->AddComponent<EnableStamp>();

        director = s.CreateGameObject("GameDirector")->AddComponent<skyline::GameDirector>();
        director->_drager = drager;
        director->_camera = camera;
        director->_slotRoot = root->GetTransform();
        director->_soltTemplate = slotTemplate;
        director->_slotWidth = 1.1f;
        for (int level = 0; level <= 4; ++level) {
            director->_buildingTemplates.push_back(
                {static_cast<skyline::PoolType>(level), pieces[static_cast<size_t>(level)], level});
        }
        director->_buildEffect = effect;
        director->_infoBoardTemplate = signTemplate;
        director->_baseUI = hud;
        director->_stageText = stageText;
        director->_clearBtn = clear->AddComponent<engine::Button>();
        director->_skyCamera = sky;
    }

    static void PlaceInCanvas(engine::RectTransform& rect, glm::vec2 centre, glm::vec2 size) {
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 0});
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(centre);
    }

    // --- content --------------------------------------------------------------------------------

    // A flat untagged box under the whole board: taps that miss every piece land on it.
    engine::GameObject* MakeFoundation(int size) {
        engine::GameObject* foundation = store.CreateGameObject("Foundation");
        foundation->AddComponent<engine::BoxCollider>(
            glm::vec3(0, -0.05f, 0),
            glm::vec3(1.1f * static_cast<float>(size) + 1.0f, 0.1f, 1.1f * static_cast<float>(size) + 1.0f));
        return foundation;
    }

    // The palette button: an image with the button on its root, the wrapper's widgets on children.
    static engine::GameObject* MakePaletteButton() {
        engine::Scene& templates = engine::Resources::TemplateStore();
        engine::GameObject* root = templates.CreateGameObject("PlaceBuilding");
        engine::RequireRectTransform(*root)->SetSizeDelta({150, 150});
        root->AddComponent<engine::Image>();
        auto* wrapper = root->AddComponent<skyline::PlaceBuildingWrapper>();
        wrapper->_button = root->AddComponent<engine::Button>();
        const auto child = [&](const char* name) {
            engine::GameObject* go = templates.CreateGameObject(name, root->GetTransform());
            engine::RequireRectTransform(*go);
            return go;
        };
        wrapper->_nameText = child("Name")->AddComponent<engine::Text>();
        wrapper->_selectedImg = child("Selected")->AddComponent<engine::Image>();
        wrapper->_tipImg = child("Tip")->AddComponent<engine::Image>();
        return root;
    }

    void RegisterContent() const {
        for (int h = 0; h <= 4; ++h) {
            auto texture = engine::Texture2D::Create("Picture" + std::to_string(h), 100, 100);
            engine::Resources::Register("Images/PreBuildings/Candy/" + std::to_string(h),
                                        engine::Sprite::Create(std::to_string(h), texture));
        }
        for (int h = 1; h <= materialCount; ++h) {
            engine::Resources::Register("Materials/PreBuildings/Candy/" + std::to_string(h),
                                        engine::Material::Create("Candy" + std::to_string(h)));
        }
        engine::Scene& templates = engine::Resources::TemplateStore();
        for (const char* name : {"WinSettleWindow", "HelpWindow"}) {
            engine::GameObject* window = templates.CreateGameObject(name);
            auto* base = window->AddComponent<StampedWindow>();
            base->_closeBtn =
                templates.CreateGameObject("Close", window->GetTransform())->AddComponent<engine::Button>();
            engine::Resources::Register(std::string("Prefabs/UI/Window/") + name, *window);
        }
    }

    // Detailed buildings "Prefabs/Building/Candy/{h}/Candy_building{h}_{i}" for heights 1..4.
    void RegisterBuildings() const {
        engine::Scene& templates = engine::Resources::TemplateStore();
        for (int h = 1; h <= 4; ++h) {
            for (int i = 0; i < (h == missingHeight ? 0 : buildingsPerHeight); ++i) {
                const std::string name = "Candy_building" + std::to_string(h) + "_" + std::to_string(i);
                engine::GameObject* building = templates.CreateGameObject(name);
                engine::Resources::Register("Prefabs/Building/Candy/" + std::to_string(h) + "/" + name,
                                            *building);
            }
        }
    }

    // The city buildings raised in cell [row, column]: its children other than pieces and signs.
    [[nodiscard]] std::vector<engine::GameObject*> CityBuildings(int row, int column) const {
        std::vector<engine::GameObject*> found;
        for (engine::Transform* child : At(row, column)->GetTransform()->Children()) {
            engine::GameObject* object = child->GetGameObject();
            if (!object->GetComponent<skyline::Building>() && !object->GetComponent<skyline::InfoBoard>()) {
                found.push_back(object);
            }
        }
        return found;
    }
};

} // namespace board_testing

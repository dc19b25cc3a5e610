// A headless world with a data manager, small building templates registered under "B/<height>",
// a preview template (building root and lock object) and a lobby scene: camera, preview root, the
// three buttons and the two texts.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/services/player_prefs.h"
#include "engine/services/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/data/data_manager_world.h"
#include "game/lobby/lobby.h"
#include "game/lobby/stage_preview_item.h"
#include "support/vector_expect.h"

#include <functional>
#include <map>
#include <string>

namespace lobby_testing {

constexpr float LobbyInterval = 10.0f;
constexpr float CellInterval = 1.5f;
constexpr float CameraStartX = -5.0f;

struct LobbyWorld : testing_support::DataManagerRig {
    engine::Scene& store = engine::Resources::TemplateStore();
    engine::GameObject* foundation = store.CreateGameObject("Foundation");
    engine::GameObject* previewTemplate = MakePreviewTemplate();
    skyline::Lobby* lobby = nullptr;
    // Runs on the lobby component while its scene is built, before its first frame.
    std::function<void(skyline::Lobby&)> configure;

    LobbyWorld() {
        layout = {{2, foundation, 60.0f}};
        RegisterBuilding("B/1");
        RegisterBuilding("B/2");
        scenes.RegisterScene("Lobby", [this](engine::Scene& s) { BuildLobby(s); });
    }

    void RegisterBuilding(const std::string& path) {
        engine::GameObject* building = store.CreateGameObject(path.substr(path.rfind('/') + 1));
        engine::Resources::Register(path, *building);
    }

    engine::GameObject* MakePreviewTemplate() {
        engine::GameObject* root = store.CreateGameObject("Preview");
        auto* preview = root->AddComponent<skyline::StagePreviewItem>();
        preview->_buildingRoot = store.CreateGameObject("Buildings", root->GetTransform())->GetTransform();
        preview->_interval = CellInterval;
        preview->_lockObj = store.CreateGameObject("Lock", root->GetTransform());
        return root;
    }

    void BuildLobby(engine::Scene& s) {
        engine::GameObject* cameraObject = s.CreateGameObject("LobbyCamera");
        cameraObject->GetTransform()->SetLocalPosition({CameraStartX, 6.0f, -12.0f});
        engine::Transform* root = s.CreateGameObject("Previews")->GetTransform();
        engine::GameObject* canvas = s.CreateGameObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        const auto widget = [&](const char* name) {
            return s.CreateGameObject(name, canvas->GetTransform());
        };
        lobby = s.CreateGameObject("Lobby")->AddComponent<skyline::Lobby>();
        lobby->_camera = cameraObject->AddComponent<engine::Camera>();
        lobby->_previewItemRoot = root;
        lobby->_previewTemplate = previewTemplate;
        lobby->_interval = LobbyInterval;
        lobby->_nextBtn = widget("Next")->AddComponent<engine::Button>();
        lobby->_lastBtn = widget("Last")->AddComponent<engine::Button>();
        lobby->_playBtn = widget("Play")->AddComponent<engine::Button>();
        lobby->_stagetext = widget("Stage")->AddComponent<engine::Text>();
        lobby->_ThemeText = widget("Theme")->AddComponent<engine::Text>();
        if (configure) {
            configure(*lobby);
        }
    }

    // Boots a table of `stages` 2 x 2 stages with `unlocked` of them solved, each solved one storing
    // the city given for it in `cities` or, when none is given, a city of the two buildings; then
    // enters the lobby and runs its first frame.
    skyline::Lobby* EnterLobby(int stages, int unlocked, int playing = 0,
                               const std::map<int, std::string>& cities = {}) {
        BootWithStages(stages);
        engine::PlayerPrefs::SetInt("UnLockedStage", unlocked);
        engine::PlayerPrefs::SetInt("PlayingStage", playing);
        for (int stage = 0; stage < unlocked; ++stage) {
            auto given = cities.find(stage);
            engine::PlayerPrefs::SetString(std::to_string(stage),
                                           given != cities.end() ? given->second : "B/1|B/2|B/2|B/1");
        }
        scenes.LoadSceneNow("Lobby");
        world.Step();
        return lobby;
    }

    [[nodiscard]] skyline::StagePreviewItem& Preview(int index) const {
        return *lobby->_previewItems.at(static_cast<std::size_t>(index));
    }
    [[nodiscard]] float CameraX() const { return lobby->_camera->GetTransform()->LocalPosition().x; }
    [[nodiscard]] static bool Shown(const engine::Ref<engine::Button>& button) {
        return button->GetGameObject()->ActiveSelf();
    }
};

} // namespace lobby_testing

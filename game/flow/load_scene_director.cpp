/*
 * Runs the boot scene: it starts the publisher SDK, turns an indicator while the stage table
 * loads, and moves on to the next scene. Start registers a ready listener, which launches
 * LoadMainScene; that coroutine waits for the table to settle and goes on only if it is Loaded.
 * Update polls the same table state independently, so a failed load reaches the screen even when
 * the SDK has not reported ready.
 */
#include "game/flow/load_scene_director.h"

#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/services/publisher_sdk.h"
#include "game/data/game_data_manager.h"

#include <string>

namespace skyline {

void LoadSceneDirector::Fields(engine::FieldVisitor& visit) {
    visit("_titleText", _titleText);
    visit("_loadingIndicator", _loadingIndicator);
    visit("_indicatorSpeed", _indicatorSpeed);
    visit("_errorPanel", _errorPanel);
    visit("_errorText", _errorText);
    visit("_quitBtn", _quitBtn);
    visit("_nextScene", _nextScene);
}

void LoadSceneDirector::Start() {
    if (engine::Text* title = _titleText.Get()) {
        title->SetText(GameName);
    }
    if (engine::GameObject* panel = _errorPanel.Get()) {
        panel->SetActive(false);
    }
    if (engine::Button* quit = _quitBtn.Get()) {
        quit->OnClick().Add([] { engine::Runtime::Current().RequestQuit(); });
    }
    engine::PublisherSdk& sdk = engine::PublisherSdk::GetAPI();
    // The listener goes in first: an SDK may report ready from inside its initialisation.
    engine::Ref<LoadSceneDirector> self(this);
    // The SDK may call this after the scene has gone, so the lambda holds a Ref and not a bare
    // `this`; a director that no longer exists gives null and nothing starts.
    sdk.AddReadyListener([self] {
        if (LoadSceneDirector* director = self.Get()) {
            director->OnSdkReady();
        }
    });
    sdk.Init(std::nullopt);
}

void LoadSceneDirector::Update() {
    // Once the failure is shown, the polling ends, so the panel is filled a single time.
    if (_failureShown) {
        return;
    }
    if (GameDataManager::Instance()->TableState() == StageTableState::Failed) {
        ShowTableFailure();
        return;
    }
    if (engine::Transform* indicator = _loadingIndicator.Get()) {
        // Scaling by the frame time makes the turn independent of the frame rate: speed 90 and a
        // frame of 0.02 s give -1.8.
        indicator->Rotate(glm::vec3(0.0f, 0.0f, 1.0f), -_indicatorSpeed * engine::Time::DeltaTime());
    }
}

void LoadSceneDirector::OnSdkReady() { StartCoroutine(LoadMainScene()); }

bool LoadSceneDirector::TableSettled() {
    const StageTableState state = GameDataManager::Instance()->TableState();
    // Failed counts as settled too; waiting for Loaded alone would leave the coroutine hanging
    // after a failed load.
    return state == StageTableState::Loaded || state == StageTableState::Failed;
}

engine::Sequence LoadSceneDirector::LoadMainScene() {
    // The half second is a minimum counted from the ready report; a table that takes longer
    // extends the wait.
    co_await engine::WaitForSeconds{0.5};
    if (!TableSettled()) {
        co_await engine::WaitUntil{[] { return TableSettled(); }};
    }
    if (GameDataManager::Instance()->TableState() != StageTableState::Loaded) {
        co_return; // Update shows why; a play scene without stages would have nothing to build
    }
    if (const engine::Scene* own = GetGameObject()->GetScene(); own && own->Name() == _nextScene) {
        co_return; // told to stay here (--scene Boot): loading itself again would boot for ever
    }
    engine::Runtime::Current().Scenes().LoadSceneAsync(_nextScene);
}

void LoadSceneDirector::ShowTableFailure() {
    // The data manager has logged the failure already; this only puts it on the screen.
    _failureShown = true;
    if (engine::Transform* indicator = _loadingIndicator.Get()) {
        indicator->GetGameObject()->SetActive(false);
    }
    if (engine::Text* text = _errorText.Get()) {
        text->SetText("The stages could not be loaded.\nFile: " + GameDataManager::StageTableFile() +
                      "\nProblem: " + GameDataManager::Instance()->TableError() +
                      "\nReinstalling the game restores the file.");
    }
    if (engine::GameObject* panel = _errorPanel.Get()) {
        panel->SetActive(true);
    }
}

} // namespace skyline

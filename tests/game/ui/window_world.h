// A play scene with an audio manager that has a click and a window manager under one root, for the
// tests of the windows: templates are registered by name as the scene builder would.
#pragma once

#include "engine/backend/headless/headless_world.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/services/resources.h"
#include "engine/ui/button.h"
#include "game/audio/audio_mgr.h"
#include "game/audio/audio_test_support.h"
#include "game/ui/window_base.h"
#include "game/ui/window_manager.h"

#include <gtest/gtest.h>

#include <string>

namespace game_testing {

// A window template in the registry, with a close button unless asked otherwise.
template <class T = skyline::WindowBase> T* RegisterWindow(const std::string& name, bool closeButton = true) {
    engine::Scene& store = engine::Resources::TemplateStore();
    engine::GameObject* root = store.CreateGameObject(name);
    T* window = root->AddComponent<T>();
    if (closeButton) {
        engine::GameObject* close = store.CreateGameObject("CloseBtn", root->GetTransform());
        window->_closeBtn = close->AddComponent<engine::Button>();
    }
    engine::Resources::Register("Prefabs/UI/Window/" + name, *root);
    return window;
}

// A child of a template's root carrying a T.
template <class T> T* AddPart(skyline::WindowBase& window, const std::string& name) {
    engine::GameObject* part =
        engine::Resources::TemplateStore().CreateGameObject(name, window.GetTransform());
    return part->AddComponent<T>();
}

inline void PressClose(skyline::WindowBase& window) { window._closeBtn->OnClick().Invoke(); }

struct WindowWorld : ::testing::Test {
    static constexpr double ClickLength = 0.1;

    IsolatedPrefs prefs;
    HeardSounds heard;
    engine::HeadlessWorld world;
    engine::Transform* root = nullptr;
    skyline::WindowManager* windows = nullptr;

    void SetUp() override {
        world.GetRuntime().Scenes().RegisterScene("Game", [](engine::Scene&) {});
        world.GetRuntime().Scenes().LoadSceneNow("Game");
        auto* audio = engine::CreateGameObject("Audio")->AddComponent<skyline::AudioMgr>();
        audio->audioClips = {MakeClip("Click", ClickLength)};
        engine::GameObject* canvas = engine::CreateGameObject("Windows");
        root = canvas->GetTransform();
        windows = canvas->AddComponent<skyline::WindowManager>();
        windows->_windowRoot = root;
    }
};

} // namespace game_testing

#include "engine/core/runtime.h"

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/lifecycle.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"

#include <algorithm>
#include <cassert>

namespace engine {
namespace {
Runtime* g_current = nullptr;
}

Runtime::Runtime() {
    assert(!g_current && "only one Runtime may exist at a time");
    g_current = this;
}

Runtime::~Runtime() {
    Quit();
    // Hooks of the torn-down objects may still ask for the runtime, so it stays current until here.
    _scenes.DestroyAllScenes();
    g_current = nullptr;
}

Runtime& Runtime::Current() {
    assert(g_current && "no Runtime: create one (a backend or a test world) first");
    return *g_current;
}

Runtime* Runtime::TryCurrent() { return g_current; }

void Runtime::Step(float deltaTime, double clockSeconds) {
    _clock.deltaTime = deltaTime;
    _clock.time += deltaTime;
    _clock.clockTime += std::max(clockSeconds, static_cast<double>(deltaTime));
    ++_clock.frameCount;
    _inFrame = true;
    _sequences.BeginFrame(_clock.frameCount);

    RunHooks(FramePhase::AfterInput);
    RunStarts();
    RunHooks(FramePhase::BeforeUpdate);
    RunUpdates(false);
    _sequences.ResumeReady(_clock.time);
    RunHooks(FramePhase::Tweens);
    RunUpdates(true);
    FlushDestroys();
    RunHooks(FramePhase::Render);
    RunHooks(FramePhase::EndOfFrame);
    _scenes.ApplyPendingLoad(_clock.frameCount);
    CompactUpdateList();
    _inFrame = false;
}

void Runtime::RunStarts() {
    // Components that became startable during this pass wait for the next frame's step 2.
    auto pending = std::move(_pendingStart);
    _pendingStart.clear();
    for (auto& ref : pending) {
        Component* c = ref.Get();
        if (!c || c->_started || c->_destroying) {
            continue;
        }
        if (!c->_lifecycleEnabled) {
            continue; // disabled again before its Start; OnEnable will queue it anew
        }
        c->_started = true;
        c->Start();
    }
}

void Runtime::RunUpdates(bool late) { CallOnRunning(late ? &Component::LateUpdate : &Component::Update); }

void Runtime::CallOnGUI() { CallOnRunning(&Component::OnGUI); }

void Runtime::CallOnRunning(void (Component::*hook)()) {
    // Up to the count at the start: components added during the pass first run next frame.
    const std::size_t count = _updateList.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = _updateList[i];
        if (c && c->_started && c->_lifecycleEnabled && !c->_destroying) {
            (c->*hook)();
        }
    }
}

void Runtime::ForgetUpdatable(int index) {
    _updateList[static_cast<std::size_t>(index)] = nullptr;
    _updateListHasHoles = true;
}

void Runtime::CompactUpdateList() {
    if (!_updateListHasHoles) {
        return;
    }
    std::erase(_updateList, nullptr);
    for (std::size_t i = 0; i < _updateList.size(); ++i) {
        _updateList[i]->_updateIndex = static_cast<int>(i);
    }
    _updateListHasHoles = false;
}

void Runtime::RunHooks(FramePhase phase) {
    // By index: a hook may add hooks, which first run next frame.
    const std::size_t count = _hooks.size();
    for (std::size_t i = 0; i < count && i < _hooks.size(); ++i) {
        if (_hooks[i].phase == phase && _hooks[i].fn) {
            auto fn = _hooks[i].fn; // the hook may remove itself
            fn();
        }
    }
    std::erase_if(_hooks, [](const Hook& h) { return !h.fn; });
}

Runtime::HookId Runtime::AddHook(FramePhase phase, std::function<void()> fn) {
    _hooks.push_back({_nextHookId, phase, std::move(fn)});
    return _nextHookId++;
}

void Runtime::RemoveHook(HookId id) {
    for (auto& h : _hooks) {
        if (h.id == id) {
            h.fn = nullptr;
        }
    }
    for (auto& h : _quitHandlers) {
        if (h.id == id) {
            h.fn = nullptr;
        }
    }
}

Runtime::HookId Runtime::AddQuitHandler(std::function<void()> fn) {
    _quitHandlers.push_back({_nextHookId, FramePhase::EndOfFrame, std::move(fn)});
    return _nextHookId++;
}

void Runtime::Quit() {
    if (_quitDone) {
        return;
    }
    _quitDone = true;
    _quitRequested = true;
    // By index with a copy: a handler may add handlers (a service used for the first time) or
    // remove itself.
    for (std::size_t i = 0; i < _quitHandlers.size(); ++i) {
        if (auto fn = _quitHandlers[i].fn) {
            fn();
        }
    }
}

void Runtime::QueueDestroy(Object* object) { _destroyQueue.emplace_back(object); }

void Runtime::FlushDestroys() {
    // OnDestroy hooks may queue more; they go in this same flush.
    while (!_destroyQueue.empty()) {
        auto queue = std::move(_destroyQueue);
        _destroyQueue.clear();
        for (auto& ref : queue) {
            DestroyImmediate(ref.GetObject());
        }
    }
    for (Scene* scene : _scenes.LoadedScenes()) {
        scene->Compact();
    }
}

void Destroy(Object* object) {
    if (object) {
        Runtime::Current().QueueDestroy(object);
    }
}

void DestroyImmediate(Object* object) {
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        Lifecycle::DestroyImmediate(*go);
    } else if (auto* transform = dynamic_cast<Transform*>(object)) {
        LogError("CORE: destroying the Transform of '" + transform->GetGameObject()->Name() +
                 "' is not allowed; destroy the GameObject instead");
    } else if (auto* component = dynamic_cast<Component*>(object)) {
        Lifecycle::DestroyImmediate(*component);
    } else if (object) {
        LogError("CORE: DestroyImmediate: '" + object->Name() + "' is neither a GameObject nor a component");
    }
}

void DontDestroyOnLoad(GameObject* object) { Runtime::Current().Scenes().DontDestroyOnLoad(object); }

} // namespace engine

// The runtime: one frame loop that both backends drive.
//
// Frame order (Step), every frame:
//   1. the backend has polled input and screen size (before calling Step);
//      then the AfterInput hooks run (UI event dispatch);
//   2. Start of every component that is awake, enabled and not yet started;
//      then the BeforeUpdate hooks (fixed-step physics);
//   3. Update of every enabled component on an active object, in creation order;
//   4. timed sequences resume whose wait is over;
//   5. the Tweens hooks advance tweens;
//   6. LateUpdate;
//   7. deferred destroys are flushed (disable and destroy hooks, children first);
//   8. the Render hooks draw (cameras by depth, UI, then the overlay with OnGUI);
//   9. end of frame: the EndOfFrame hooks, then a requested scene load replaces the scene.
//
// Passes walk a snapshot: a component destroyed or disabled during a pass is skipped; one created
// during it gets Awake/OnEnable at once, Start at the next step 2 and its first Update next frame.
// Destroys are queued and flushed once, at step 7, so everything that runs before it may still see
// an object it has just destroyed; DestroyImmediate is for code that must not wait.
#pragma once

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/sequence_scheduler.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Component;
class GameObject;

enum class FramePhase { AfterInput, BeforeUpdate, Tweens, Render, EndOfFrame };

struct FrameClock {
    float deltaTime = 0.0f;
    double time = 0.0; // game time: the sum of every frame's delta time so far
    // Clock time: the seconds the frames really took. It runs ahead of game time where a backend
    // cuts long frames short (a stall, a browser tab in the background); where frames are stepped
    // by code (headless, a script) the two are the same.
    double clockTime = 0.0;
    long frameCount = 0;
};

class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime of this process; there is at most one at a time.
    [[nodiscard]] static Runtime& Current();
    [[nodiscard]] static Runtime* TryCurrent();

    // Runs steps 1b to 9 of one frame that lasted deltaTime seconds of game time. clockSeconds is
    // what the frame really took where the backend cut its game time short; the clock never counts
    // less than the game time, so a backend that steps by code leaves it out.
    void Step(float deltaTime, double clockSeconds = 0.0);

    [[nodiscard]] SceneManager& Scenes() { return _scenes; }
    [[nodiscard]] SequenceScheduler& Sequences() { return _sequences; }
    [[nodiscard]] const FrameClock& Clock() const { return _clock; }
    // The frame now running, or the next one to run when called between frames.
    [[nodiscard]] long CurrentOrNextFrame() const {
        return _inFrame ? _clock.frameCount : _clock.frameCount + 1;
    }

    using HookId = int;
    // Runs fn at the phase every frame, hooks of one phase in the order added.
    HookId AddHook(FramePhase phase, std::function<void()> fn);
    void RemoveHook(HookId id);

    // Every running, enabled component on an active object that has started, in creation order;
    // for the overlay's OnGUI pass.
    void CallOnGUI();

    // Called once when the app quits (Escape, window closed, end of a scripted run), before scenes
    // are torn down; the preference store saves here.
    HookId AddQuitHandler(std::function<void()> fn);
    void Quit();
    [[nodiscard]] bool QuitRequested() const { return _quitRequested; }
    void RequestQuit() { _quitRequested = true; }

    // Bookkeeping for components and destroys; called by the core itself.
    void ForgetUpdatable(int index);
    void QueueDestroy(Object* object);

private:
    friend class Lifecycle;

    void RunStarts();
    void RunUpdates(bool late);
    // Calls hook on every component in the update list that has started and is enabled, in creation
    // order; one destroyed or disabled during the pass is skipped.
    void CallOnRunning(void (Component::*hook)());
    void RunHooks(FramePhase phase);
    void FlushDestroys();
    void CompactUpdateList();

    struct Hook {
        HookId id;
        FramePhase phase;
        std::function<void()> fn;
    };

    FrameClock _clock;
    SequenceScheduler _sequences;
    std::vector<Component*> _updateList; // creation order; null where one was destroyed
    bool _updateListHasHoles = false;
    std::vector<Ref<Component>> _pendingStart;
    std::vector<RefBase> _destroyQueue;
    std::vector<Hook> _hooks;
    std::vector<Hook> _quitHandlers;
    HookId _nextHookId = 1;
    bool _inFrame = false;
    bool _quitRequested = false;
    bool _quitDone = false;
    int _lifecycleSuspended = 0;
    SceneManager _scenes; // last member: its scenes are torn down while the rest still stands
};

// Scene-level operations game code calls directly.
GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
// Queued: the object stays usable until this frame's destroy flush (step 7).
void Destroy(Object* object);
void DestroyImmediate(Object* object);
void DontDestroyOnLoad(GameObject* object);

// The first component of type T on an object of a loaded running scene (inactive objects only
// when asked), in scene order.
template <class T> T* FindObjectOfType(bool includeInactive = false);
template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false);

template <class T> T* FindObjectOfType(bool includeInactive) {
    T* found = nullptr;
    for (Scene* scene : Runtime::Current().Scenes().LoadedScenes()) {
        scene->ForEachObject([&](const GameObject& go) {
            if (includeInactive || go.ActiveInHierarchy()) {
                found = go.GetComponent<T>();
            }
            return found == nullptr;
        });
        if (found) {
            return found;
        }
    }
    return nullptr;
}

template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive) {
    std::vector<T*> found;
    for (Scene* scene : Runtime::Current().Scenes().LoadedScenes()) {
        scene->ForEachObject([&](const GameObject& go) {
            if (includeInactive || go.ActiveInHierarchy()) {
                for (T* t : go.GetComponents<T>()) {
                    found.push_back(t);
                }
            }
            return true;
        });
    }
    return found;
}

} // namespace engine

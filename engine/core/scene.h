// Scenes own their GameObjects. A running scene drives its objects' lifecycle; a scene that is
// not running (a template store) holds templates that get no lifecycle calls.
#pragma once

#include "engine/core/game_object.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Transform;

class Scene {
public:
    Scene(std::string name, bool running);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] bool IsRunning() const { return _running; }

    // A new object at the root, or under parent (which must be in this scene).
    GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);

    [[nodiscard]] std::vector<GameObject*> RootObjects() const;
    // Every live object, in creation order.
    [[nodiscard]] std::vector<GameObject*> Objects() const;
    // The same walk without the copy, for searches that run every frame: `visit` returns false to
    // stop. It must not create or destroy objects; a walk that runs hooks takes Objects() instead.
    template <class Visit> void ForEachObject(Visit&& visit) const {
        for (const auto& o : _objects) {
            if (o && !o->_destroying && !visit(*o)) {
                return;
            }
        }
    }
    [[nodiscard]] int ObjectCount() const;

    // Destroys every object, with their disable and destroy hooks.
    void DestroyAll();

private:
    friend class Runtime;
    friend class Lifecycle;
    friend class SceneManager;
    friend class Transform;

    void Adopt(std::unique_ptr<GameObject> object);
    // Takes an object and its descendants over from another scene.
    void AdoptHierarchy(GameObject& object, Scene& from);
    std::unique_ptr<GameObject> Release(GameObject* object);
    void Compact();

    std::string _name;
    bool _running;
    std::vector<std::unique_ptr<GameObject>> _objects; // null entries are compacted later
    bool _hasHoles = false;
};

// The state of an asynchronous scene load.
struct AsyncOperation {
    bool isDone = false;
    float progress = 0.0f;
};

using SceneBuilder = std::function<void(Scene&)>;

class SceneManager {
public:
    SceneManager();
    ~SceneManager();

    // Builders are kept in registration order; the first one is the boot scene.
    void RegisterScene(const std::string& name, SceneBuilder builder);
    [[nodiscard]] bool HasScene(const std::string& name) const;
    [[nodiscard]] const std::vector<std::string>& SceneNames() const { return _order; }

    // Both replace the active scene at the end of a frame: LoadScene at the end of this frame,
    // LoadSceneAsync at the end of the next. An unknown name is logged and changes nothing.
    void LoadScene(const std::string& name);
    std::shared_ptr<const AsyncOperation> LoadSceneAsync(const std::string& name);

    [[nodiscard]] Scene& ActiveScene() { return *_active; }
    // Objects moved here survive scene changes.
    [[nodiscard]] Scene& PersistentScene() { return *_persistent; }
    void DontDestroyOnLoad(GameObject* object);

    // Running scenes searched by find-by-type: the active one, then the persistent one.
    [[nodiscard]] std::vector<Scene*> LoadedScenes() { return {_active.get(), _persistent.get()}; }

    // Runs a pending load whose frame has come; called by the runtime at the end of each frame.
    void ApplyPendingLoad(long frame);
    // Replaces the active scene right away (boot and tests).
    void LoadSceneNow(const std::string& name);
    void DestroyAllScenes();

private:
    struct PendingLoad {
        std::string name;
        long frame = 0; // applied at the end of this frame
        std::shared_ptr<AsyncOperation> operation;
    };

    std::map<std::string, SceneBuilder> _builders;
    std::vector<std::string> _order;
    std::unique_ptr<Scene> _active;
    std::unique_ptr<Scene> _persistent;
    std::vector<PendingLoad> _pending;
};

} // namespace engine

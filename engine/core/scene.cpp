/*
 * Keeps objects in one vector in the order they were added, with each object storing its own slot
 * index. Taking an object out only empties its slot, so the other indices hold until Compact
 * closes the gaps and renumbers. SceneManager has an active scene that loads replace and a
 * persistent one that they leave alone. LoadScene and LoadSceneAsync queue a request stamped with
 * a frame number; ApplyPendingLoad picks one that is due and hands it to LoadSceneNow, which tears
 * down the old scene, builds the new one and then wakes its objects.
 */
#include "engine/core/scene.h"

#include "engine/core/lifecycle.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"

#include <algorithm>

namespace engine {

Scene::Scene(std::string name, bool running) : _name(std::move(name)), _running(running) {}

Scene::~Scene() {
    // A template store tears down without hooks; a running scene must have been emptied through
    // DestroyAll first so every hook ran while the runtime stood.
    Lifecycle::Suspension quiet;
    // Cleared here rather than left to the member's own destructor: members are destroyed after
    // the body's locals, and by then the suspension would be over.
    _objects.clear();
}

GameObject* Scene::CreateGameObject(std::string name, Transform* parent) {
    if (parent && parent->GetGameObject()->GetScene() != this) {
        LogError("CORE: CreateGameObject: parent '" + parent->GetGameObject()->Name() +
                 "' is in another scene");
        // The object is still created, at the root of this scene.
        parent = nullptr;
    }
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name), this));
    GameObject* object = owned.get();
    Adopt(std::move(owned));
    if (parent) {
        object->_transform->_parent = parent;
        parent->_children.push_back(object->_transform);
        // An object created under an inactive parent starts out inactive in the hierarchy.
        object->_activeInHierarchy = parent->GetGameObject()->ActiveInHierarchy();
    }
    return object;
}

void Scene::Adopt(std::unique_ptr<GameObject> object) {
    object->_scene = this;
    object->_sceneIndex = _objects.size();
    _objects.push_back(std::move(object));
}

// The parent moves before its children, and the links between transforms stay as they are. The
// source scene is left with holes; the caller compacts it once the whole hierarchy has moved.
void Scene::AdoptHierarchy(GameObject& object, Scene& from) {
    Adopt(from.Release(&object));
    for (Transform* child : object.GetTransform()->Children()) {
        AdoptHierarchy(*child->GetGameObject(), from);
    }
}

// Gives up ownership without shifting the other objects: with slots A, B, C, releasing B leaves A,
// null, C, and C keeps index 2. Returns null when the stored index does not lead back to this
// object.
std::unique_ptr<GameObject> Scene::Release(GameObject* object) {
    std::size_t i = object->_sceneIndex;
    if (i >= _objects.size() || _objects[i].get() != object) {
        return nullptr;
    }
    _hasHoles = true;
    object->_scene = nullptr;
    return std::move(_objects[i]);
}

void Scene::Compact() {
    if (!_hasHoles) {
        return;
    }
    std::erase_if(_objects, [](const std::unique_ptr<GameObject>& o) { return o == nullptr; });
    // When A, null, C closes up to A, C, the index stored in C must go from 2 to 1, or Release
    // would no longer find it.
    for (std::size_t i = 0; i < _objects.size(); ++i) {
        _objects[i]->_sceneIndex = i;
    }
    _hasHoles = false;
}

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> roots;
    for (auto& o : _objects) {
        if (o && !o->_destroying && !o->GetTransform()->Parent()) {
            roots.push_back(o.get());
        }
    }
    return roots;
}

std::vector<GameObject*> Scene::Objects() const {
    std::vector<GameObject*> all;
    all.reserve(_objects.size());
    for (auto& o : _objects) {
        if (o && !o->_destroying) {
            all.push_back(o.get());
        }
    }
    return all;
}

int Scene::ObjectCount() const {
    return static_cast<int>(
        std::count_if(_objects.begin(), _objects.end(), [](const auto& o) { return o && !o->_destroying; }));
}

void Scene::DestroyAll() {
    // RootObjects returns a separate list, so hooks that change _objects do not disturb this walk.
    ForEachAlive<GameObject>(RootObjects(), [](GameObject& root) { Lifecycle::DestroyImmediate(root); });
    Compact();
}

// ---- SceneManager -----------------------------------------------------------------------------

SceneManager::SceneManager()
    : _active(std::make_unique<Scene>("Untitled", true)),
      _persistent(std::make_unique<Scene>("DontDestroyOnLoad", true)) {}

SceneManager::~SceneManager() = default;

void SceneManager::RegisterScene(const std::string& name, SceneBuilder builder) {
    // Registering a name again replaces its builder but keeps its place in the order.
    if (!_builders.contains(name)) {
        _order.push_back(name);
    }
    _builders[name] = std::move(builder);
}

bool SceneManager::HasScene(const std::string& name) const { return _builders.contains(name); }

void SceneManager::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        LogError("CORE: scene '" + name + "' couldn't be loaded because it has not been registered");
        return;
    }
    // Requested during frame 10, the load is due at the end of frame 10; requested between frames
    // 10 and 11, at the end of 11.
    _pending.push_back({name, Runtime::Current().CurrentOrNextFrame(), nullptr});
}

std::shared_ptr<const AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto operation = std::make_shared<AsyncOperation>();
    if (!HasScene(name)) {
        LogError("CORE: scene '" + name + "' couldn't be loaded because it has not been registered");
        return operation;
    }
    _pending.push_back({name, Runtime::Current().CurrentOrNextFrame() + 1, operation});
    return operation;
}

void SceneManager::DontDestroyOnLoad(GameObject* object) {
    if (!object) {
        return;
    }
    Transform* root = object->GetTransform()->Root();
    if (root != object->GetTransform()) {
        LogWarning("CORE: DontDestroyOnLoad only works for root objects; keeping the root of '" +
                   object->Name() + "'");
    }
    Scene* from = root->GetGameObject()->GetScene();
    // Objects that are already persistent stay put, and so do those of a scene that is not
    // running.
    if (from && from != _persistent.get() && from->IsRunning()) {
        _persistent->AdoptHierarchy(*root->GetGameObject(), *from);
        from->Compact();
    }
}

void SceneManager::ApplyPendingLoad(long frame) {
    // The latest request whose frame has come wins; requests for later frames wait.
    auto due = std::find_if(_pending.rbegin(), _pending.rend(),
                            [frame](const PendingLoad& p) { return p.frame <= frame; });
    if (due == _pending.rend()) {
        return;
    }
    // Copied because the erase below invalidates the iterator. The queue is trimmed before the
    // load, since hooks run by the load may queue requests of their own, which then wait for a
    // later call.
    PendingLoad load = *due;
    // With A due at 10, B at 11 and C at 10, queued in that order, frame 10 loads C, drops A and
    // keeps B.
    std::erase_if(_pending, [frame](const PendingLoad& p) { return p.frame <= frame; });
    LoadSceneNow(load.name);
    if (load.operation) {
        load.operation->isDone = true;
        load.operation->progress = 1.0f;
    }
}

void SceneManager::LoadSceneNow(const std::string& name) {
    auto it = _builders.find(name);
    if (it == _builders.end()) {
        LogError("CORE: scene '" + name + "' couldn't be loaded because it has not been registered");
        return;
    }
    // The old scene is still the active one while its destroy hooks run.
    _active->DestroyAll();
    _active = std::make_unique<Scene>(name, true);
    {
        // Lasts for this block only, so objects are woken after the builder has finished and the
        // scene is complete.
        Lifecycle::Suspension building;
        it->second(*_active);
    }
    ForEachAlive<GameObject>(_active->Objects(), [](GameObject& object) { Lifecycle::WakeObject(object); });
}

void SceneManager::DestroyAllScenes() {
    _active->DestroyAll();
    _persistent->DestroyAll();
}

} // namespace engine

// GameObject: a named, tagged node of a scene that carries components. Its first component is
// always its Transform. Objects are created by a scene (CreateGameObject) and owned by it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class Scene;
class Transform;

// Only friends can construct one, and copying is deleted: components are held by unique_ptr and
// point back at their object, so copies are built by Instantiate instead.
class GameObject final : public Object {
public:
    ~GameObject() override;
    GameObject(const GameObject&) = delete;

    [[nodiscard]] Transform* GetTransform() const { return _transform; }
    [[nodiscard]] Scene* GetScene() const { return _scene; }

    [[nodiscard]] const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    [[nodiscard]] bool CompareTag(const std::string& tag) const { return _tag == tag; }

    [[nodiscard]] bool ActiveSelf() const { return _activeSelf; }
    // True only if this object and its ancestors are all switched on; an object with ActiveSelf
    // true under an inactive parent returns false here. The value is cached, and Lifecycle updates
    // it.
    [[nodiscard]] bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    // The arguments go to T's constructor. If the object can run, Awake has already been called
    // when this returns; otherwise it waits for a later refresh.
    template <class T, class... Args> T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a Component type");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        // The lambda remembers T, so a clone made through a Component reference isn't sliced. A
        // type without a copy constructor keeps a null _cloner, and Instantiate leaves it out.
        if constexpr (std::is_copy_constructible_v<T>) {
            component->_cloner = [](const Component& c) -> std::unique_ptr<Component> {
                return std::make_unique<T>(static_cast<const T&>(c));
            };
        }
        Attach(std::move(component));
        return raw;
    }

    template <class T> [[nodiscard]] T* GetComponent() const {
        for (auto& c : _components) {
            // dynamic_cast lets T be a base class; a component being torn down may still be in the
            // list but is no longer found.
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->_destroying) {
                return t;
            }
        }
        return nullptr;
    }

    template <class T> [[nodiscard]] std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (auto& c : _components) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->_destroying) {
                found.push_back(t);
            }
        }
        return found;
    }

    // This object first, then its descendants depth first; inactive ones only when asked.
    template <class T> [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

private:
    friend class Scene;
    friend class Lifecycle;
    friend class Transform;
    friend class Runtime;
    friend class Instantiation;

    GameObject(std::string name, Scene* scene);
    void Attach(std::unique_ptr<Component> component);
    void ForEachInHierarchy(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const;

    Scene* _scene;
    Transform* _transform = nullptr;
    std::string _tag = "Untagged";
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    // Set before the teardown hooks run, so that a nested destroy call returns at once and
    // Lifecycle::CanRun refuses further wakes.
    bool _destroying = false;
    std::size_t _sceneIndex = 0; // where its scene keeps it
    std::vector<std::unique_ptr<Component>> _components;
};

// Defined here because it needs GameObject complete; the component must already be attached, as
// _gameObject is not tested.
template <class T> T* Component::GetComponent() const { return _gameObject->GetComponent<T>(); }

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    ForEachInHierarchy(includeInactive, [&](const GameObject& go) {
        found = go.GetComponent<T>();
        // Returning false ends the walk at the first match.
        return found == nullptr;
    });
    return found;
}

template <class T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    ForEachInHierarchy(includeInactive, [&](const GameObject& go) {
        for (T* t : go.GetComponents<T>()) {
            found.push_back(t);
        }
        return true;
    });
    return found;
}

} // namespace engine

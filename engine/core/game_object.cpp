/*
 * Builds a GameObject around its Transform, attaches further components, and walks the hierarchy
 * for searches. Attach and SetActive change the object's own data first and then let Lifecycle run
 * the hooks that follow. New objects come from the parent's scene, or from the active scene when
 * there is no parent.
 */
#include "engine/core/game_object.h"

#include "engine/core/lifecycle.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"

namespace engine {

GameObject::GameObject(std::string name, Scene* scene) : Object(std::move(name)), _scene(scene) {
    auto transform = std::make_unique<Transform>();
    transform->_gameObject = this;
    transform->_receivesUpdates = false;
    _transform = transform.get();
    _components.reserve(4); // most objects carry a transform and a few components
    // Pushed directly rather than through Attach, so no lifecycle code runs on a half-built
    // object.
    _components.push_back(std::move(transform));
}

GameObject::~GameObject() {
    _destroying = true;
    // Components go in reverse order so the Transform, which others may use, goes last.
    while (!_components.empty()) {
        _components.pop_back();
    }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->_gameObject = this;
    Component& attached = *component;
    _components.push_back(std::move(component));
    // Comes last, because Attached reads _gameObject and Awake may look the component up in the
    // list.
    Lifecycle::Attached(attached);
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) {
        return;
    }
    _activeSelf = active;
    Lifecycle::HierarchyChanged(*this);
}

void GameObject::ForEachInHierarchy(bool includeInactive,
                                    const std::function<bool(const GameObject&)>& visit) const {
    if (!includeInactive && !_activeInHierarchy) {
        return;
    }
    // Depth first, stopping as soon as the visitor says so.
    std::vector<const GameObject*> stack{this};
    while (!stack.empty()) {
        const GameObject* go = stack.back();
        stack.pop_back();
        if (!visit(*go)) {
            return;
        }
        const auto& children = go->_transform->Children();
        // Pushed in reverse because the stack pops the last one first: children A, B go on as B,
        // A, so A and its subtree are visited before B.
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            const GameObject* child = (*it)->GetGameObject();
            if (includeInactive || child->_activeInHierarchy) {
                stack.push_back(child);
            }
        }
    }
}

GameObject* CreateGameObject(std::string name, Transform* parent) {
    Scene* scene = parent ? parent->GetGameObject()->GetScene() : &Runtime::Current().Scenes().ActiveScene();
    return scene->CreateGameObject(std::move(name), parent);
}

} // namespace engine

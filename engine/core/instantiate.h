// Instantiate: copies a template hierarchy into a scene.
//
// The copy keeps the template's local position, rotation and scale under the new parent, its root
// is named "<name>(Clone)", and every reference field (declared in Fields) that points inside the
// template is remapped to the matching copy; references to outside objects are kept. The copies
// get Awake/OnEnable only once the whole hierarchy exists and is remapped.
#pragma once

#include "engine/core/game_object.h"

namespace engine {

class Transform;
class Scene;

// Into parent's scene, or the active scene when parent is null.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
// Into a given scene's root (for building template stores out of other templates).
GameObject* InstantiateInto(const GameObject& original, Scene& scene, Transform* parent = nullptr);

// Copies the component's whole object and returns the copy's matching component.
template <class T> T* Instantiate(const T& component, Transform* parent = nullptr) {
    const GameObject& original = *component.GetGameObject();
    GameObject* copy = Instantiate(original, parent);
    if (!copy) {
        return nullptr;
    }
    // Same position in the component list: the copy has the same components in the same order.
    const auto& from = original.Components();
    for (std::size_t i = 0; i < from.size(); ++i) {
        if (from[i].get() == &component) {
            return dynamic_cast<T*>(copy->Components()[i].get());
        }
    }
    return nullptr;
}

} // namespace engine

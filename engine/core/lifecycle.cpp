/*
 * Keeps each component's hooks in step with its state. Refresh is the core: it works out whether a
 * component should be enabled now and calls the hook for the difference, so a repeat call with
 * nothing changed does nothing. Activity changes, attachment and waking all end there, while
 * destruction goes through Teardown. Flags are set before the hook they belong to, because hooks
 * may re-enter this code or destroy the object they run on.
 */
#include "engine/core/lifecycle.h"

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"

namespace engine {

Lifecycle::Suspension::Suspension() {
    if (Runtime* rt = Runtime::TryCurrent()) {
        // A count rather than a flag, so suspensions can nest: hooks resume when it is back to 0.
        ++rt->_lifecycleSuspended;
    }
}

Lifecycle::Suspension::~Suspension() {
    if (Runtime* rt = Runtime::TryCurrent()) {
        --rt->_lifecycleSuspended;
    }
}

bool Lifecycle::CanRun(const GameObject& object) {
    Runtime* rt = Runtime::TryCurrent();
    return rt && rt->_lifecycleSuspended == 0 && object._scene && object._scene->IsRunning() &&
           object._activeInHierarchy && !object._destroying;
}

void Lifecycle::Attached(Component& component) {
    GameObject& object = *component._gameObject;
    Runtime* rt = Runtime::TryCurrent();
    if (rt && object._scene && object._scene->IsRunning() && component._receivesUpdates &&
        component._updateIndex < 0) {
        // The slot is the list size before the push: with three entries the new one gets index 3.
        // This happens even while hooks are suspended or the object is inactive.
        component._updateIndex = static_cast<int>(rt->_updateList.size());
        rt->_updateList.push_back(&component);
    }
    Refresh(component);
}

void Lifecycle::Refresh(Component& c) {
    GameObject& object = *c._gameObject;
    bool canRun = CanRun(object) && !c._destroying;
    if (canRun && !c._awake) {
        c._awake = true;
        c.Awake();
        // Awake may have disabled, deactivated or destroyed what it runs on.
        canRun = CanRun(object) && !c._destroying;
    }
    // A disabled component on an active object therefore gets Awake but not OnEnable.
    bool shouldBeEnabled = canRun && c._awake && c._enabled;
    if (shouldBeEnabled && !c._lifecycleEnabled) {
        // Set first: if OnEnable calls SetEnabled(false), the nested Refresh sees the flag and
        // runs OnDisable.
        c._lifecycleEnabled = true;
        if (!c._started) {
            Runtime::Current()._pendingStart.emplace_back(&c);
        }
        c.OnEnable();
    } else if (!shouldBeEnabled && c._lifecycleEnabled) {
        c._lifecycleEnabled = false;
        c.OnDisable();
    }
}

void Lifecycle::SetActivityRecursive(GameObject& object, bool parentActive) {
    bool active = object._activeSelf && parentActive;
    bool changed = active != object._activeInHierarchy;
    object._activeInHierarchy = active;
    if (changed && !active) {
        if (Runtime* rt = Runtime::TryCurrent()) {
            rt->Sequences().StopOwnedBy(object);
        }
    }
    if (changed && !RefreshComponents(object)) {
        return; // a hook destroyed the object, and its children with it
    }
    // A hook above may have switched this object off again (and dealt with its children then), so
    // the children follow what the object is now, not what it was a moment ago.
    ForEachAlive<Transform>(object._transform->Children(), [&object](Transform& child) {
        SetActivityRecursive(*child.GetGameObject(), object._activeInHierarchy);
    });
}

void Lifecycle::HierarchyChanged(GameObject& object) {
    Transform* parent = object._transform->Parent();
    SetActivityRecursive(object, parent ? parent->GetGameObject()->_activeInHierarchy : true);
}

bool Lifecycle::RefreshComponents(GameObject& object) {
    // Turns false when a hook destroys the object; the loop tests it before the size because the
    // component list is gone by then.
    Ref<GameObject> alive(&object);
    // Index loop: a hook may add components to this object.
    for (std::size_t i = 0; alive && i < object._components.size(); ++i) {
        Refresh(*object._components[i]);
    }
    return static_cast<bool>(alive);
}

void Lifecycle::WakeObject(GameObject& object) { RefreshComponents(object); }

void Lifecycle::WakeHierarchy(GameObject& object) {
    if (!RefreshComponents(object)) {
        return;
    }
    ForEachAlive<Transform>(object._transform->Children(),
                            [](Transform& child) { WakeHierarchy(*child.GetGameObject()); });
}

bool Lifecycle::Teardown(Component& c) {
    if (c._destroying) {
        return false;
    }
    c._destroying = true;
    if (c._lifecycleEnabled) {
        c._lifecycleEnabled = false;
        c.OnDisable();
    }
    // A component that never had Awake gets no OnDestroy either, for instance one whose object was
    // never active.
    if (c._awake) {
        c.OnDestroy();
    }
    if (Runtime* rt = Runtime::TryCurrent()) {
        rt->Sequences().StopOwnedBy(c);
    }
    return true;
}

void Lifecycle::DestroyImmediate(Component& c) {
    if (!Teardown(c)) {
        return;
    }
    GameObject& object = *c._gameObject;
    // While the whole object is being destroyed the component stays in the list: erasing it would
    // shift the indices of the loop in DestroyImmediate(GameObject&), and the object's destructor
    // frees it later.
    if (!object._destroying) {
        std::erase_if(object._components,
                      [&c](const std::unique_ptr<Component>& p) { return p.get() == &c; });
    }
}

void Lifecycle::DestroyImmediate(GameObject& object) {
    if (object._destroying) {
        return;
    }
    object._destroying = true;
    // Children first, so a parent's OnDestroy still finds its own components but no children.
    ForEachAlive<Transform>(object._transform->Children(),
                            [](Transform& child) { DestroyImmediate(*child.GetGameObject()); });
    // The test comes before the decrement, so three components are visited as 2, 1, 0 and the
    // unsigned index never wraps inside the body; the Transform at 0 goes last.
    for (std::size_t i = object._components.size(); i-- > 0;) {
        Teardown(*object._components[i]);
    }
    object._transform->DetachFromParent();
    if (Scene* scene = object._scene) {
        scene->Release(&object); // deletes it
    }
}

} // namespace engine

// Component: behaviour attached to a GameObject. The runtime calls the lifecycle hooks from one
// place (engine/core/lifecycle.cpp), in the frame order of engine/core/runtime.h.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"

#include <memory>
#include <optional>
#include <string_view>

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
public:
    Component();
    // A copy belongs to no object yet and has run no lifecycle hook.
    Component(const Component& other);
    ~Component() override;

    [[nodiscard]] GameObject* GetGameObject() const { return _gameObject; }
    [[nodiscard]] Transform* GetTransform() const;

    [[nodiscard]] bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and past Awake.
    [[nodiscard]] bool IsActiveAndEnabled() const { return _lifecycleEnabled; }

    template <class T> [[nodiscard]] T* GetComponent() const;

    // Starts a timed sequence owned by this component. It runs at once up to its first wait and
    // ends when this component's object is deactivated or destroyed. Refused (with a log line)
    // on an inactive object.
    SequenceHandle StartCoroutine(Sequence sequence);
    void StopCoroutine(SequenceHandle handle);
    void StopAllCoroutines();

    // Declares the fields once; Instantiate walks them to remap references into the copy, and
    // FindField reads them by name.
    virtual void Fields(FieldVisitor& visit) { (void)visit; }

    // The declared field of that name, if any: what tools and tests use to read or set a field
    // they know only by its name.
    [[nodiscard]] std::optional<FieldRef> FindField(std::string_view name);
    // The field's address when it is declared under that name with exactly this type, else null.
    template <class T> [[nodiscard]] T* FindField(std::string_view name) {
        std::optional<FieldRef> field = FindField(name);
        T* const* typed = field ? std::get_if<T*>(&*field) : nullptr;
        return typed ? *typed : nullptr;
    }

    // Copy of this component for Instantiate; set by AddComponent from the concrete type's copy
    // constructor, so every component type is copyable without writing a clone by hand.
    using Cloner = std::unique_ptr<Component> (*)(const Component&);

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnGUI() {}

private:
    friend class GameObject;
    friend class Lifecycle;
    friend class Runtime;
    friend class SequenceScheduler;
    friend class Instantiation;

    GameObject* _gameObject = nullptr;
    Cloner _cloner = nullptr;
    bool _enabled = true;
    bool _awake = false;
    bool _lifecycleEnabled = false; // OnEnable called, OnDisable not yet
    bool _started = false;
    bool _destroying = false;
    bool _receivesUpdates = true;
    int _updateIndex = -1;     // slot in the runtime's update list, -1 when not in it
    int _runningSequences = 0; // lets deactivation skip the scheduler scan when zero
};

} // namespace engine

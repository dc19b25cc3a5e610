// The base of every component that exists once and is reached from anywhere through T::Instance():
// the game manager, the window manager, the palette manager and the data manager.
//
// The registered instance is normally the component placed in the scene; a caller that asks while
// none is registered gets the one found in the loaded scenes, or a fresh one on a new unnamed
// object, which then carries only its class's own defaults. A second component of the same class
// removes its whole object at creation, so at most one stays alive. The registration is a handle,
// so the singleton of an unloaded scene reads as absent with no clean-up call, and the next scene's
// component registers itself.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"

namespace skyline {

template <class T> class SceneSingleton : public engine::Component {
public:
    // Once an instance is registered this is one liveness test; the scene search and the creation
    // happen only while none is.
    [[nodiscard]] static T* Instance() { return _GetInstance(); }

protected:
    // The creation hook: runs when the component wakes (its scene is built, it is added at run time,
    // or its object is first activated).
    void Awake() override {
        if (T* registered = _instance.Get(); registered && registered != this) {
            // The destroy flush comes only after the next frame's Start when the duplicate arrives
            // with a scene load; deactivating first keeps it from ever starting or updating.
            engine::GameObject* object = GetGameObject();
            object->SetActive(false);
            engine::Destroy(object);
            return;
        }
        _instance = static_cast<T*>(this);
    }

    inline static engine::Ref<T> _instance;

private:
    static T* _GetInstance() {
        if (T* registered = _instance.Get()) {
            return registered;
        }
        _instance = engine::FindObjectOfType<T>();
        if (!_instance) {
            // Its hook registers it during the add; while a scene build holds hooks back, the
            // assignment below registers it and the later hook keeps it.
            engine::GameObject* object = engine::CreateGameObject({});
            _instance = object->AddComponent<T>();
        }
        return _instance.Get();
    }
};

} // namespace skyline

// Per-runtime state of a service (tweens, animations, physics, the navigation mesh, file requests,
// the resource registry, the publisher SDK).
//
// The runtime owns the state, through a quit handler that it keeps until it is destroyed, so the
// state is made on first use in a runtime and ends with it: a test's fresh world never sees the
// tweens, requests or templates of the world before it. T is built from the Runtime (to add its
// frame hooks). The quit handler does nothing when called: it is there to hold the state.
//
// T may add frame hooks that capture `this`: the runtime destroys its quit handlers (and with them
// the state) only in its own destructor, after the last frame, so no hook runs on a dead state.
#pragma once

#include "engine/core/runtime.h"

#include <memory>

namespace engine {

template <class T> class RuntimeState {
public:
    // The current runtime's state; there must be a runtime.
    [[nodiscard]] T& Get() {
        if (T* state = TryGet()) {
            return *state;
        }
        Runtime& runtime = Runtime::Current();
        auto state = std::make_shared<T>(runtime);
        _state = state;
        runtime.AddQuitHandler([state] {});
        return *state;
    }

    // The state if the current runtime has made one, else null.
    [[nodiscard]] T* TryGet() const { return _state.lock().get(); }

private:
    std::weak_ptr<T> _state;
};

} // namespace engine

// A component that runs a callback from its next Update, once: for tests that need to act in the
// middle of a frame's Update pass.
#pragma once

#include "engine/core/component.h"

#include <functional>
#include <utility>

namespace testing_support {

class OnUpdate : public engine::Component {
public:
    std::function<void()> action;

protected:
    void Update() override {
        if (auto a = std::exchange(action, nullptr)) {
            a();
        }
    }
};

} // namespace testing_support

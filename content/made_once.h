// Content made once per runtime: a resource kept in the runtime's registry under its path, so every
// caller shares one copy and it ends with the runtime that made it (a new runtime, such as a test's
// fresh world, makes its own). The kit's meshes and materials and the UI's sprites are kept so.
#pragma once

#include "engine/services/resources.h"

#include <memory>
#include <string_view>
#include <utility>

namespace skyline::content {

// The T under path, made by make() and registered there the first time it is asked for.
template <class T, class Make> [[nodiscard]] std::shared_ptr<T> MadeOnce(std::string_view path, Make&& make) {
    if (std::shared_ptr<T> made = engine::Resources::LoadShared<T>(path)) {
        return made;
    }
    std::shared_ptr<T> made = std::forward<Make>(make)();
    if (made) {
        engine::Resources::Register(path, made);
    }
    return made;
}

} // namespace skyline::content

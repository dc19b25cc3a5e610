// The showcase's UI: a canvas with one button and its label, near the bottom of the screen.
#pragma once

#include <functional>

namespace engine {
class Scene;
}

namespace engine::window {

void BuildShowcaseButton(Scene& scene, std::function<void()> onClick);

} // namespace engine::window

// The runtime's own showcase: lit boxes on a ground plate, a text mesh and a button with text.
// The app runs it when the game registers no scene of its own, and the window tests render it.
#pragma once

namespace engine {
class Scene;
}

namespace engine::window {

inline constexpr const char* kShowcaseSceneName = "Showcase";

// Names of the showcase's objects; the window tests find the box and the title by them.
inline constexpr const char* kShowcaseCamera = "Main Camera";
inline constexpr const char* kShowcaseBox = "Box";     // the front box, red
inline constexpr const char* kShowcaseTitle = "Title"; // the text mesh
inline constexpr const char* kShowcaseButton = "Button";

void BuildShowcaseScene(Scene& scene);

} // namespace engine::window

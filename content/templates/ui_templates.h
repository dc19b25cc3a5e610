// The screen's templates: the palette button, and the pop-up windows, registered at
// "Prefabs/UI/Window/" + their names (the help, the settings, the two result windows and the quit
// window). Each window is a full-screen shade that keeps presses from the HUD, with a card in the
// middle, laid out in design units.
#pragma once

#include <glm/glm.hpp>

namespace skyline::content {

inline constexpr const char* kPaletteButtonPath = "Prefabs/UI/PaletteButton";
inline constexpr glm::vec2 kPaletteButtonSize{150.0f, 196.0f}; // design units

void RegisterUiTemplates();

} // namespace skyline::content

// The screen's templates: the palette button, and the pop-up windows, registered at
// "Prefabs/UI/Window/" + their names (the help, the settings, the two result windows and the quit
// window). Each window is a full-screen shade that keeps presses from the HUD, with a card in the
// middle, laid out in design units.
#pragma once

#include <glm/glm.hpp>

namespace skyline::content {

inline constexpr const char* kPaletteButtonPath = "Prefabs/UI/PaletteButton";
inline constexpr glm::vec2 kPaletteButtonSize{150.0f, 196.0f}; // design units
// The result sheet along the bottom of the screen, on a tall and on a wide screen, and how far up
// from the safe area's bottom edge it sits: the city is framed above it.
inline constexpr glm::vec2 kSheetTall{1000.0f, 800.0f};
inline constexpr glm::vec2 kSheetWide{1640.0f, 420.0f};
inline constexpr float kSheetInset = 30.0f;

void RegisterUiTemplates();

} // namespace skyline::content

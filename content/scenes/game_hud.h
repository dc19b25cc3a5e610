// The play scene's screen: the safe-area panel with the HUD (stage number, lobby and settings
// buttons, top view, the notes switch, undo, redo, hint and clear, and the hint's words on their
// plate) and the board's area between them, the height palette with its button template, the settle
// banner, the first-play guide's three hints, the city's area over the result sheet and the root
// the windows open under; each piece placed for the screen's shape.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/camera/board_area.h"

#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <array>

namespace skyline::content {

// The tall arrangement's measurements, in units of the safe-area panel, whose short side is 1080
// units on a phone (screen_panel.h); game_hud.cpp holds the rest of both arrangements.
namespace hud {
inline constexpr float kMargin = 40.0f;   // from the safe area's sides
inline constexpr float kButton = 150.0f;  // a square HUD button's side
inline constexpr float kGap = 20.0f;      // between neighbouring buttons
inline constexpr float kTopRowY = 35.0f;  // the top row's buttons, down from the top edge
inline constexpr float kPaletteY = 60.0f; // the palette's tray, up from the bottom edge
inline constexpr float kPaletteHeight = 250.0f;
inline constexpr float kToolRowY = 330.0f; // the tools' row (top view, undo, hint, redo, clear)
// Over the tools: the pencil beside the eraser on the right, and the hint's plate to its left.
inline constexpr float kUpperToolRowY = kToolRowY + kButton + kGap;
inline constexpr float kHintPlateHeight = 170.0f;
// The bands the HUD takes, which the board is framed between.
inline constexpr float kTopBand = kTopRowY + kButton + kGap;
inline constexpr float kBottomBand = kUpperToolRowY + std::max(kButton, kHintPlateHeight) + kGap;
} // namespace hud

struct GameScreen {
    engine::GameObject* hud = nullptr; // carries BaseUI; hidden once the city stands
    BoardArea* boardArea = nullptr;    // where the board is framed, between the HUD's pieces
    BoardArea* cityArea = nullptr;     // where the city is framed once the HUD has gone
    engine::Text* stageText = nullptr;
    engine::Button* clearBtn = nullptr;
    engine::Button* topViewBtn = nullptr;
    engine::Toggle* notesToggle = nullptr; // pencil notes mode
    engine::Button* undoBtn = nullptr;
    engine::Button* redoBtn = nullptr;
    engine::Button* hintBtn = nullptr;
    engine::Text* hintText = nullptr;        // the hint in words, over the tools
    engine::GameObject* hintPlate = nullptr; // behind them, shown with them
    engine::RectTransform* panel = nullptr;  // the safe-area panel everything is laid out on
    engine::Transform* paletteRoot = nullptr;
    engine::GameObject* paletteButtonTemplate = nullptr;
    engine::Transform* windowRoot = nullptr;
    engine::GameObject* settleBanner = nullptr;      // shown once the solved board has turned back
    std::array<engine::GameObject*, 3> guideHints{}; // pick height 3, tap the board, turn the view
};

GameScreen BuildGameScreen(engine::Scene& scene);

} // namespace skyline::content

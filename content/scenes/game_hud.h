// The play scene's screen: the safe-area panel with the HUD (stage number, lobby and settings
// buttons, top view, the notes switch, undo, redo, hint and clear, and the hint's words) and the
// board's area between them, the height palette with its button template, the settle banner, the
// first-play guide's three hints and the root the windows open under; each piece placed for the
// screen's shape.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/camera/board_area.h"

#include <array>

namespace skyline::content {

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
    engine::Text* hintText = nullptr; // the hint in words, over the palette
    engine::Transform* paletteRoot = nullptr;
    engine::GameObject* paletteButtonTemplate = nullptr;
    engine::Transform* windowRoot = nullptr;
    engine::GameObject* settleBanner = nullptr;      // shown once the solved board has turned back
    std::array<engine::GameObject*, 3> guideHints{}; // pick height 3, tap the board, turn the view
};

GameScreen BuildGameScreen(engine::Scene& scene);

} // namespace skyline::content

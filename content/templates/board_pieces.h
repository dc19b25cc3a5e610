// The play board's templates: the pool pieces (the empty piece and a block of each height, each with
// its selection marks, the blocks with their warning model and numeral), the slot, the clue sign of
// each theme, the keyboard cursor, the hint's marker and a foundation per board size, and the layout
// setting of each size that the data manager hands to the director.
#pragma once

#include "content/themes/theme.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/material.h"
#include "game/data/layout_setting_data.h"

#include <memory>
#include <string>
#include <vector>

namespace skyline::content {

// Resource paths of the board's templates.
[[nodiscard]] std::string PieceTemplatePath(int height); // "Prefabs/Board/Building{h}"
inline constexpr const char* kSlotTemplatePath = "Prefabs/Board/Slot";
inline constexpr const char* kInfoBoardTemplatePath = "Prefabs/Board/InfoBoard"; // the first theme's
// The clue sign lit in that theme's "met" and "broken" colours: "Prefabs/Board/InfoBoards/{token}".
[[nodiscard]] std::string InfoBoardTemplatePath(const Theme& theme);
// The keyboard cursor: a frame round the cell's tile inside the selection's, in another colour.
inline constexpr const char* kKeyboardCursorPath = "Prefabs/Board/KeyboardCursor";
// The hint's marker: a glowing pad on the cell's top with the hinted height in a badge over it.
inline constexpr const char* kHintMarkerPath = "Prefabs/Board/HintMarker";
[[nodiscard]] std::string FoundationTemplatePath(int boardSize); // "Prefabs/Board/Foundation/{N}"

// The play camera's placement the fields of view are worked out for: it looks at the board root
// from this distance, pitched down and turned off a side as the art direction asks.
inline constexpr float kBoardCameraDistance = 14.0f;
inline constexpr float kBoardCameraPitch = 50.0f;
inline constexpr float kBoardCameraYaw = 30.0f;
// Wide enough that a board of that size and its clue signs fit a portrait phone screen.
[[nodiscard]] float BoardFieldOfView(int boardSize);

// The clue sign, which the framing keeps on the screen: a round plate whose middle stands
// kSignOffset out from the board's edge and kSignLift over the board, with a badge over its rim
// whose far side lies kSignReach from the plate's middle.
inline constexpr float kSignOffset = 0.42f;
inline constexpr float kSignLift = 0.35f;
inline constexpr float kSignRadius = 0.30f;
inline constexpr float kSignBadgeRadius = 0.12f;
inline constexpr float kSignBadgeOut = 0.036f; // the badge's middle beyond the plate's rim
inline constexpr float kSignReach = kSignRadius + kSignBadgeOut + kSignBadgeRadius;
// Lines of the sign's number and of a block's numeral: a digit stands over a third of a cell.
inline constexpr float kSignNumeralSize = 0.5f;
inline constexpr float kNumeralSize = 0.56f;
// The top of the block of each height the kit has, lowest first.
[[nodiscard]] std::vector<float> BlockTops();

// The block materials of a theme, heights 1..6 in order, named "1".."6".
[[nodiscard]] std::vector<std::shared_ptr<engine::Material>> BlockMaterials(const Theme& theme);

engine::GameObject* MakePieceTemplate(engine::Scene& store, int height);
engine::GameObject* MakeSlotTemplate(engine::Scene& store);
engine::GameObject* MakeInfoBoardTemplate(engine::Scene& store, const Theme& theme);
engine::GameObject* MakeFoundationTemplate(engine::Scene& store, int boardSize);

// Registers everything above in Resources.
void RegisterBoardTemplates(engine::Scene& store);
// One entry per board size 1..6, reading the registered foundations; what the boot scene sets on
// the data manager's object.
[[nodiscard]] std::vector<LayoutSettingData> LayoutSettings();

} // namespace skyline::content

// One preview of the lobby's row: the miniature of a solved stage's city on the foundation of its
// board size, or the lock object for the stage still to be solved.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

#include <optional>
#include <string>
#include <vector>

namespace skyline {

class StagePreviewItem : public engine::Component {
public:
    // Set on the preview template.
    engine::Ref<engine::Transform> _buildingRoot; // parent of the miniature's buildings
    float _interval = 1.0f;                       // between neighbouring cells, in world units
    engine::Ref<engine::GameObject> _lockObj;     // shown when the preview has no city

    // One template per board cell in row-major order (null: the cell stays empty), or none for the
    // locked preview. Entries beyond the board's cells are not placed. The templates are read only
    // during the call.
    using Assets = std::optional<std::vector<const engine::GameObject*>>;
    void Init(const Assets& assets, int stageIndex);
    // A city on a board of that size, not of the table (a daily block's); `what` names it in
    // messages ("day 2027-01-10").
    void InitCity(const std::vector<const engine::GameObject*>& buildings, int boardSize,
                  const std::string& what);

    void Fields(engine::FieldVisitor& visit) override;
};

} // namespace skyline

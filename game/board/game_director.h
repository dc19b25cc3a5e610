// The component that runs the play scene. Board construction (game_director_board.cpp) builds the
// board of a stage: the N x N slots centred on the board root, each holding the empty piece; the
// foundation and camera field of view for boards of that size; and a clue sign beside the board for
// every non-zero clue.
//
// Board frame: row index along +x of the board root, column index along +z; East is +x, North +z.
// The set-up calls AutoFixLayout(CreateSlots(stage)), then CreatInfoBoard(stage), once the shared
// pool manager holds a Building0 pool.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "game/board/slot_grid.h"
#include "game/data/cfg/stage.h"

namespace skyline {

class GameDirector : public engine::Component {
public:
    // Set by the scene builder.
    engine::Ref<engine::Camera> _camera;                // views the board; its field of view follows the size
    engine::Ref<engine::Transform> _slotRoot;           // board root: parent of the slots and the foundation
    engine::Ref<engine::GameObject> _soltTemplate;      // one slot, with Slot on its root
    float _slotWidth = 1.0f;                            // between neighbouring slot centres, in root units
    engine::Ref<engine::GameObject> _infoBoardTemplate; // one clue sign, with InfoBoard on its root

    // Builds the grid, each slot holding the empty piece, and returns N.
    int CreateSlots(const cfg::Stage& stage);
    // The offset of a row or column index, centred on 0: for 4 lines -1.5, -0.5, 0.5, 1.5 times
    // length, for 5 lines -2 .. 2 times length.
    [[nodiscard]] static float CalculateLayoutOffset(int index, int total, float length);
    // Places the foundation for a board of that size under the board root and sets the camera's
    // field of view. Without a layout setting for the size neither changes, with one warning line.
    void AutoFixLayout(int length);
    // One sign per non-zero clue, on the first slot a viewer on that side meets along the clue's line.
    void CreatInfoBoard(const cfg::Stage& stage);

    [[nodiscard]] const SlotGrid& Slots() const { return _slots; }

    void Fields(engine::FieldVisitor& visit) override;

private:
    SlotGrid _slots;
};

} // namespace skyline

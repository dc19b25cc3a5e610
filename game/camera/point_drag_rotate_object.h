// Drag rotation of the board rig: while the pointer is held its movement spins one pivot about the
// world's vertical axis and tilts the other about the world's X axis. A button toggles a top-view
// camera (no dragging while it shows), and a recovery turns both pivots back to rest before the
// victory sequence is told to start. The keyboard turns the board by quarter turns through the same
// pivot, blocked where a drag is.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"

#include <functional>

namespace skyline {

class PointDragRotateObject : public engine::Component {
public:
    // Set by the scene builder.
    float _horizontalSpeed = 2.0f; // degrees per unit of "Mouse X"
    float _verticalSpeed = 2.0f;   // degrees per unit of "Mouse Y"
    bool _horizontal = false;
    bool _vertical = false;
    engine::Ref<engine::Transform> _rotate_h; // spins about world Y
    engine::Ref<engine::Transform> _rotate_v; // tilts about world X
    engine::Ref<engine::Button> _topViewBtn;
    engine::Ref<engine::GameObject> _topviewCameraObj; // its own active flag is the top-view state
    engine::Ref<engine::GameObject> _settleViewObj;

    // Keeps `action` for the end of every recovery and wires the top-view button; each call adds
    // one more button listener.
    void Init(std::function<void()> action);
    // Turns the board back to rest, shows the settle view and calls the Init action 1.5 s later.
    // Works while the component is disabled: only the drag step follows the enabled flag.
    void Recovery();
    void SwitchTopView();
    // A quarter turn of the spin pivot about the world's vertical, as a horizontal drag turns it:
    // +1 the way a drag to the left turns the board, -1 the way a drag to the right does. It plays
    // out over a fifth of a second, a frame at a time, and each frame raises OnViewChanged like a
    // drag's. Refused (false, nothing turns) where a drag is: while recovering, in the top view, or
    // while the component is off.
    bool TurnQuarter(int direction);

    [[nodiscard]] bool IsRecovering() const { return _recoverying; }

    void Fields(engine::FieldVisitor& visit) override;

protected:
    void Update() override;

private:
    engine::Sequence IRecovery();
    [[nodiscard]] bool TopViewShown() const;
    // This frame's share of the keyboard's quarter turns; whether it turned the board.
    bool StepTurn();

    bool _recoverying = false;
    float _turnLeft = 0.0f; // degrees of the keyboard's quarter turns still to play out
    std::function<void()> _onRecoveried;
};

} // namespace skyline

// The first-play guide: on the player's very first play it leads through three actions, one at a
// time, each with its own pointer: choose height 3 on the palette, tap the board, turn the view.
// When the view has been turned (a drag, or the quarter-turn keys) the first-play flag is cleared
// for good, so later plays show no guide; leaving the scene earlier keeps the flag, and the next
// play starts the guide over. The turn bubble hides once the board is solved.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/physics/raycast_hit.h"

namespace skyline {

class Guide : public engine::Component {
public:
    // Set by the scene builder; all three start inactive.
    engine::Ref<engine::GameObject> _placeBtnGuider; // step 1: at the palette button of height 3
    engine::Ref<engine::GameObject> _slotGuider;     // step 2: at the board
    engine::Ref<engine::GameObject> _freeViewGuider; // step 3: over the view

    // The step being shown, 1 to 3; 0 while the guide is not running or once it has finished.
    [[nodiscard]] int CurrentStep() const { return _finished ? 0 : _step; }

    void Fields(engine::FieldVisitor& visit) override;

protected:
    void Start() override;

private:
    void OnPlaceBtnClick(int level);
    void OnObjectClick(const engine::RaycastHit& hit);
    void OnViewChanged();
    void OnBoardSolved();
    // Shows a step's pointer, unless the board is solved already.
    void Show(const engine::Ref<engine::GameObject>& pointer) const;

    int _step = 0; // 0 idle, then 1, 2, 3; stays 3 once finished
    bool _finished = false;
    bool _boardSolved = false;
    engine::ListenerHandle _placeListener;
    engine::ListenerHandle _objectListener;
    engine::ListenerHandle _viewListener;
};

} // namespace skyline

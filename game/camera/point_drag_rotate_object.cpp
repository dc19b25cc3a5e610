/*
 * Turns two pivots from pointer movement and queued quarter turns, and announces changes through
 * GameMgr's OnViewChanged. Update plays the queued turn first, then adds the drag, so both can act
 * in one frame and still raise a single event. Recovery takes the pivots over with tweens, and its
 * completion starts a coroutine that waits before calling the action kept by Init.
 */
#include "game/camera/point_drag_rotate_object.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "game/flow/game_mgr.h"

#include <algorithm>

namespace skyline {
namespace {

constexpr float RecoveryDuration = 0.5f;
constexpr double SettleWait = 1.0;
constexpr float QuarterTurn = 90.0f;
constexpr float QuarterTurnSeconds = 0.2f; // quick, and still seen to turn rather than jump

} // namespace

void PointDragRotateObject::Fields(engine::FieldVisitor& visit) {
    visit("_horizontalSpeed", _horizontalSpeed);
    visit("_verticalSpeed", _verticalSpeed);
    visit("_horizontal", _horizontal);
    visit("_vertical", _vertical);
    visit("_rotate_h", _rotate_h);
    visit("_rotate_v", _rotate_v);
    visit("_recoverying", _recoverying);
    visit("_topViewBtn", _topViewBtn);
    visit("_topviewCameraObj", _topviewCameraObj);
    visit("_settleViewObj", _settleViewObj);
}

void PointDragRotateObject::Init(std::function<void()> action) {
    _onRecoveried = std::move(action);
    if (engine::Button* button = _topViewBtn.Get()) {
        // The listener holds a Ref and looks the component up at each click, so a click after it
        // is gone does nothing.
        engine::Ref<PointDragRotateObject> self(this);
        button->OnClick().Add([self] {
            if (PointDragRotateObject* drag = self.Get()) {
                drag->SwitchTopView();
            }
        });
    }
}

bool PointDragRotateObject::TopViewShown() const {
    const engine::GameObject* topView = _topviewCameraObj.Get();
    return topView && topView->ActiveSelf();
}

bool PointDragRotateObject::TurnQuarter(int direction) {
    if (_recoverying || TopViewShown() || !IsActiveAndEnabled() || direction == 0) {
        return false;
    }
    // Requests add up: two calls with +1 queue 180 degrees, and a -1 right after a +1 cancels
    // whatever has not been reckoned in yet by leaving the difference to play.
    _turnLeft += direction > 0 ? QuarterTurn : -QuarterTurn;
    return true;
}

bool PointDragRotateObject::StepTurn() {
    engine::Transform* pivot = _rotate_h.Get();
    if (_turnLeft == 0.0f || !pivot) {
        _turnLeft = 0.0f;
        return false;
    }
    // The speed limit is 90 / 0.2 = 450 degrees a second, so a 60 Hz frame turns at most 7.5
    // degrees and a quarter turn takes about twelve frames.
    const float most = QuarterTurn / QuarterTurnSeconds * engine::Time::DeltaTime();
    // Clamping to what is left makes the last step land exactly on the quarter, whatever the frame
    // rate, and leaves zero behind.
    const float step = std::clamp(_turnLeft, -most, most);
    _turnLeft -= step;
    pivot->Rotate(glm::vec3(0.0f, step, 0.0f), engine::Space::World);
    return step != 0.0f;
}

void PointDragRotateObject::Update() {
    if (_recoverying || TopViewShown()) {
        _turnLeft = 0.0f; // a turn under way stops where the drag would
        return;
    }
    bool viewChanged = StepTurn();
    if (!engine::Input::GetMouseButton(0)) {
        // A quarter turn plays without the pointer held, so its change must be announced before
        // this early return.
        if (viewChanged) {
            GameMgr::Instance()->OnViewChanged.Invoke();
        }
        return;
    }
    if (_horizontal) {
        float dx = _horizontalSpeed * engine::Input::GetAxis("Mouse X");
        if (engine::Transform* pivot = _rotate_h.Get()) {
            // Negated, so positive "Mouse X" movement turns the pivot by a negative angle;
            // StepTurn applies its sign directly.
            pivot->Rotate(glm::vec3(0.0f, -dx, 0.0f), engine::Space::World);
        }
        viewChanged = viewChanged || dx != 0.0f;
    }
    if (_vertical) {
        float dy = _verticalSpeed * engine::Input::GetAxis("Mouse Y");
        if (engine::Transform* pivot = _rotate_v.Get()) {
            pivot->Rotate(glm::vec3(dy, 0.0f, 0.0f), engine::Space::World);
        }
        viewChanged = viewChanged || dy != 0.0f;
    }
    if (viewChanged) {
        GameMgr::Instance()->OnViewChanged.Invoke();
    }
}

void PointDragRotateObject::SwitchTopView() {
    if (engine::GameObject* topView = _topviewCameraObj.Get()) {
        topView->SetActive(!topView->ActiveSelf());
    }
}

void PointDragRotateObject::Recovery() {
    _recoverying = true;
    // Drops the queued turn so that it cannot resume once the pivots are back at rest.
    _turnLeft = 0.0f;
    if (engine::GameObject* topView = _topviewCameraObj.Get()) {
        topView->SetActive(false);
    }
    if (engine::Transform* pivot = _rotate_h.Get()) {
        // Carries no callback: both tweens last equally long, and the tilt's completion alone
        // continues the sequence.
        engine::TweenLocalRotation(*pivot, glm::vec3(0.0f), RecoveryDuration);
    }
    engine::Ref<PointDragRotateObject> self(this);
    auto settle = [self] {
        if (PointDragRotateObject* drag = self.Get()) {
            // Cleared before the wait in IRecovery, so IsRecovering covers only the half second of
            // turning back, not the pause after it.
            drag->_recoverying = false;
            drag->StartCoroutine(drag->IRecovery());
        }
    };
    if (engine::Transform* pivot = _rotate_v.Get()) {
        engine::TweenLocalRotation(*pivot, glm::vec3(0.0f), RecoveryDuration).OnComplete(settle);
    } else {
        // Without the tilt pivot no tween would ever finish and the victory would never start.
        engine::LogError("CAMERA: no tilt pivot, recovery settles at once");
        settle();
    }
}

engine::Sequence PointDragRotateObject::IRecovery() {
    if (engine::GameObject* settleView = _settleViewObj.Get()) {
        settleView->SetActive(true);
    }
    // The settle view is already active during this second; with the 0.5 s tween before it, the
    // action comes about 1.5 s after Recovery. An empty action is skipped.
    co_await engine::WaitForSeconds{SettleWait};
    if (_onRecoveried) {
        _onRecoveried();
    }
}

} // namespace skyline

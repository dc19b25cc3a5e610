/*
 * Gives game code its handles on tweens and the functions that start and end them. The engine's
 * list owns each record; a handle holds it weakly, and every handle call goes through Live, so it
 * falls away once the tween has ended. Starting a tween makes the runtime's engine if there is
 * none yet, while killing and counting only look for one.
 */
#include "engine/tween/tween.h"

#include "engine/core/transform.h"
#include "engine/tween/tween_engine.h"

namespace engine {

using namespace tween_detail;

// Checks ended as well as expiry, because an ended record stays in the engine's list until the
// pass is over.
std::shared_ptr<TweenRecord> Tween::Live() const {
    auto record = _record.lock();
    return record && !record->ended ? record : nullptr;
}

Tween& Tween::SetEase(Ease ease) {
    if (auto record = Live()) {
        record->ease = ease;
    }
    return *this;
}

Tween& Tween::SetTarget(const Object& target) {
    if (auto record = Live()) {
        // Only the target changes: a transform tween still moves its own transform, and ends when
        // either object is gone.
        record->target = Ref<Object>(&target);
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto record = Live()) {
        record->onComplete = std::move(callback);
    }
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (auto record = Live()) {
        record->onUpdate = std::move(callback);
    }
    return *this;
}

Tween& Tween::OnWaypointChange(std::function<void(int)> callback) {
    if (auto record = Live()) {
        record->onWaypoint = std::move(callback);
    }
    return *this;
}

void Tween::Kill() {
    if (auto record = Live()) {
        // Marks only: the engine may be walking its list now, and drops the record at the end of
        // its pass.
        record->ended = true;
    }
}

bool Tween::IsActive() const { return Live() != nullptr; }

Tween TweenLocalRotation(Transform& target, glm::vec3 eulerDegrees, float duration) {
    return TweenEngine::Current().Add(LocalRotation{EulerToQuat(eulerDegrees)}, &target, duration);
}

Tween TweenLocalPosition(Transform& target, glm::vec3 to, float duration) {
    return TweenEngine::Current().Add(LocalPosition{to}, &target, duration);
}

Tween TweenLocalPositionX(Transform& target, float x, float duration) {
    return TweenEngine::Current().Add(LocalPositionX{x}, &target, duration);
}

Tween TweenPath(Transform& target, std::vector<glm::vec3> waypoints, float duration, PathOptions options) {
    (void)options; // straight segments need neither resolution nor mode
    return TweenEngine::Current().Add(Path{std::move(waypoints), {}, 0}, &target, duration);
}

Tween TweenFloat(std::function<float()> getter, std::function<void(float)> setter, float to, float duration) {
    return TweenEngine::Current().Add(Float{std::move(getter), std::move(setter), to}, nullptr, duration);
}

int KillTweens(const Object& target) {
    TweenEngine* engine = TweenEngine::TryCurrent();
    return engine ? engine->Kill(target) : 0;
}

int ActiveTweenCount() {
    TweenEngine* engine = TweenEngine::TryCurrent();
    return engine ? engine->ActiveCount() : 0;
}

} // namespace engine

// Tweens: a value driven from where it is to a goal over a duration of game time.
//
//   TweenLocalRotation(*pivot, {0, 0, 0}, 0.5f).OnComplete([this] { _recoverying = false; });
//
// Model. A tween starts where its target stands when it first advances, advances once per frame at
// frame step 5 (after timed sequences, before LateUpdate) and completes on the first frame on which
// its duration has passed: it then sets the goal exactly, calls OnUpdate, then OnComplete, and ends.
// A tween made during a frame first advances on the next one. The default easing is quadratic
// ease-out.
//
// Ending. Kill() and KillTweens(target) end tweens where they stand and call nothing, not even
// OnComplete. A tween whose target has been destroyed ends silently on its next frame. A Tween is
// a handle: it may outlive its tween, and then every call on it does nothing.
//
// Callbacks run on the main thread from the tween update; they may start, kill or change tweens
// (new ones first advance on the next frame) and destroy objects.
#pragma once

#include "engine/tween/ease.h"

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Object;
class Transform;

namespace tween_detail {
struct TweenRecord;
}

class Tween {
public:
    Tween() = default;

    Tween& SetEase(Ease ease);
    // Ties a tween that has no target of its own (a float tween) to an object: it ends with it and
    // KillTweens(object) ends it.
    Tween& SetTarget(const Object& target);
    Tween& OnComplete(std::function<void()> callback);
    // After every advance, the last one included.
    Tween& OnUpdate(std::function<void()> callback);
    // Path tweens: each time another waypoint is reached, with its 0-based index in the list given;
    // every waypoint is reported once, in order, even when one frame passes several.
    Tween& OnWaypointChange(std::function<void(int)> callback);

    // Ends the tween where it stands, without completing it.
    void Kill();
    // Running: neither completed nor killed nor ended with its target.
    [[nodiscard]] bool IsActive() const;

private:
    friend class TweenEngine;
    explicit Tween(std::weak_ptr<tween_detail::TweenRecord> record) : _record(std::move(record)) {}
    [[nodiscard]] std::shared_ptr<tween_detail::TweenRecord> Live() const;

    std::weak_ptr<tween_detail::TweenRecord> _record;
};

// Straight segments between the points: the kind of path the game uses.
enum class PathType { Linear };
// How a path tween would turn its target to face along the path; accepted for the caller's
// benefit, path tweens move and never turn.
enum class PathMode { Ignore, Full3D, TopDown2D, Sidescroller2D };

struct PathOptions {
    PathType type = PathType::Linear;
    PathMode mode = PathMode::Full3D;
    int resolution = 10; // points per curved segment; straight segments need none
};

// Local rotation to Euler angles (degrees), the shortest way round (quaternion slerp).
Tween TweenLocalRotation(Transform& target, glm::vec3 eulerDegrees, float duration);
Tween TweenLocalPosition(Transform& target, glm::vec3 to, float duration);
// Only the local x moves; y and z stay free for other code.
Tween TweenLocalPositionX(Transform& target, float x, float duration);
// World position from where the target stands through every waypoint in order, at an even speed
// along the path (the easing shapes the progress along its length).
Tween TweenPath(Transform& target, std::vector<glm::vec3> waypoints, float duration,
                PathOptions options = {});
// A float read once through getter when the tween starts and written through setter on every
// advance. No target: give one with SetTarget when the setter touches an object.
Tween TweenFloat(std::function<float()> getter, std::function<void(float)> setter, float to, float duration);

// Ends every running tween of the target without completing it; returns how many.
int KillTweens(const Object& target);
// Running tweens of the current runtime.
[[nodiscard]] int ActiveTweenCount();

} // namespace engine

// The tween update of one runtime: every running tween, advanced at frame step 5 (tween.h).
#pragma once

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"

#include <glm/gtc/quaternion.hpp>

#include <variant>

namespace engine {

class Runtime;

namespace tween_detail {

struct LocalRotation {
    glm::quat to;
    glm::quat from{1.0f, 0.0f, 0.0f, 0.0f};
};

struct LocalPosition {
    glm::vec3 to;
    glm::vec3 from{0.0f};
};

struct LocalPositionX {
    float to;
    float from = 0.0f;
};

struct Path {
    std::vector<glm::vec3> points; // where the target stood at the start, then the waypoints
    std::vector<float> lengthTo;   // path length from the start to each point
    int reported = 0;              // waypoints reported so far
};

struct Float {
    std::function<float()> getter;
    std::function<void(float)> setter;
    float to;
    float from = 0.0f;
};

using Motion = std::variant<LocalRotation, LocalPosition, LocalPositionX, Path, Float>;

struct TweenRecord {
    Motion motion;
    Ref<Transform> transform; // what a transform tween moves; unset for a float tween
    Ref<Object> target; // what ends it and what KillTweens names; unset for a float tween without SetTarget
    float duration = 0.0f;
    double startTime = 0.0; // game time when the tween was made
    long firstFrame = 0;    // the first frame that advances it
    Ease ease = Ease::OutQuad;
    bool started = false;
    bool ended = false;
    std::function<void()> onComplete;
    std::function<void()> onUpdate;
    std::function<void(int)> onWaypoint;
};

} // namespace tween_detail

class TweenEngine {
public:
    explicit TweenEngine(Runtime& runtime);

    // The current runtime's tween update, made on first use.
    [[nodiscard]] static TweenEngine& Current();
    [[nodiscard]] static TweenEngine* TryCurrent();

    Tween Add(tween_detail::Motion motion, Transform* transform, float duration);
    int Kill(const Object& target);
    [[nodiscard]] int ActiveCount() const;

private:
    void Advance();
    // Moves the target to eased progress `e`; false when a callback ended the tween on the way.
    bool Apply(tween_detail::TweenRecord& record, Transform* transform, float e);

    Runtime& _runtime;
    // Creation order. Ended tweens stay until the end of the pass, so callbacks that end or add
    // tweens never move the ones being walked.
    std::vector<std::shared_ptr<tween_detail::TweenRecord>> _tweens;
};

} // namespace engine

/*
 * Advances running tweens once per frame from a hook on the Tweens phase. Add stores a record
 * stamped with the current game time and passes it on to the returned Tween; on the record's first
 * pass Advance has Begin capture the start value, then on each pass eases the progress, has Apply
 * write it and runs the callbacks. The `ended` flag is what stops a tween: Kill and Advance only
 * set it, and the record leaves the list in the sweep that closes the pass.
 */
#include "engine/tween/tween_engine.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/services/runtime_state.h"

#include <algorithm>

namespace engine {
namespace {

using namespace tween_detail;

RuntimeState<TweenEngine>& State() {
    static RuntimeState<TweenEngine> state;
    return state;
}

// Game time is a sum of float deltas; without this slack a tween could finish one frame late
// because 30 deltas of 1/60 add up to a hair under half a second.
constexpr double TimeSlack = 1e-6;

// Calls a callback that may replace itself (a handle call from inside it) without destroying the
// one that is running.
template <class Fn, class... Args> void CallKeeping(Fn& slot, Args... args) {
    Fn running = std::move(slot);
    // A moved-from std::function may hold anything, so the slot is emptied by hand; the test after
    // the call relies on it.
    slot = nullptr;
    running(args...);
    // Still empty means no replacement was set, so the callback goes back for its next call.
    if (!slot) {
        slot = std::move(running);
    }
}

// Reads the start value on the first pass rather than in Add, so the tween sets out from wherever
// its target is by then. The transform must not be null for the four transform motions; a float
// motion never touches it.
void Begin(TweenRecord& record, Transform* transform) {
    std::visit(
        [&](auto& m) {
            using M = std::decay_t<decltype(m)>;
            if constexpr (std::is_same_v<M, LocalRotation>) {
                m.from = transform->LocalRotation();
            } else if constexpr (std::is_same_v<M, LocalPosition>) {
                m.from = transform->LocalPosition();
            } else if constexpr (std::is_same_v<M, LocalPositionX>) {
                m.from = transform->LocalPosition().x;
            } else if constexpr (std::is_same_v<M, Path>) {
                // The current position becomes point 0 and the waypoints move up to index 1
                // onwards. A second run would insert another start, which `started` in Advance
                // prevents.
                m.points.insert(m.points.begin(), transform->Position());
                // Running totals, one per point: (0,0,0), (3,0,0), (3,4,0) give 0, 3, 7.
                m.lengthTo.assign(1, 0.0f);
                for (std::size_t i = 1; i < m.points.size(); ++i) {
                    m.lengthTo.push_back(m.lengthTo.back() + glm::distance(m.points[i - 1], m.points[i]));
                }
            } else {
                m.from = m.getter ? m.getter() : 0.0f;
            }
        },
        record.motion);
}

// Finds the first point farther than `distance` and blends along the segment that ends there. With
// lengths 0, 3, 7 and distance 5, that is point 2, at (5 - 3) / 4 = 0.5 of its segment. The
// distance must not be negative: lengthTo starts at 0, so the point found is then at least 1 and i
// - 1 is valid.
glm::vec3 PointAlong(const Path& path, float distance) {
    auto next = std::upper_bound(path.lengthTo.begin(), path.lengthTo.end(), distance);
    if (next == path.lengthTo.end()) {
        return path.points.back();
    }
    auto i = static_cast<std::size_t>(next - path.lengthTo.begin()); // segment from point i-1 to i
    float span = path.lengthTo[i] - path.lengthTo[i - 1];
    float along = span > 0.0f ? (distance - path.lengthTo[i - 1]) / span : 1.0f;
    return glm::mix(path.points[i - 1], path.points[i], along);
}

} // namespace

TweenEngine::TweenEngine(Runtime& runtime) : _runtime(runtime) {
    // The hook holds this engine's address, so the engine must not move or go away while the hook
    // can still run.
    runtime.AddHook(FramePhase::Tweens, [this] { Advance(); });
}

TweenEngine& TweenEngine::Current() { return State().Get(); }
TweenEngine* TweenEngine::TryCurrent() { return State().TryGet(); }

Tween TweenEngine::Add(Motion motion, Transform* transform, float duration) {
    auto record = std::make_shared<TweenRecord>();
    record->motion = std::move(motion);
    record->transform = Ref<Transform>(transform);
    record->target = Ref<Object>(transform);
    if (!(duration >= 0.0f)) { // negative or NaN: a NaN would never finish and move to NaN
        LogWarning("TWEEN: duration " + std::to_string(duration) +
                   " is not a time; the tween finishes at once");
        duration = 0.0f;
    }
    record->duration = duration;
    record->startTime = _runtime.Clock().time;
    // The first move comes in the next frame at the earliest, while the time counts from now, so
    // that first step already covers the time passed since Add.
    record->firstFrame = _runtime.Clock().frameCount + 1;
    _tweens.push_back(record);
    return Tween(record);
}

// Only flags the records, so it can be called from a callback in the middle of a pass. onComplete
// does not run, and tweens that have already ended are not counted.
int TweenEngine::Kill(const Object& target) {
    Ref<Object> ref(&target);
    int killed = 0;
    for (auto& record : _tweens) {
        if (!record->ended && record->target == ref) {
            record->ended = true;
            ++killed;
        }
    }
    return killed;
}

int TweenEngine::ActiveCount() const {
    return static_cast<int>(
        std::count_if(_tweens.begin(), _tweens.end(), [](const auto& r) { return !r->ended; }));
}

bool TweenEngine::Apply(TweenRecord& record, Transform* transform, float e) {
    return std::visit(
        [&](auto& m) {
            using M = std::decay_t<decltype(m)>;
            if constexpr (std::is_same_v<M, LocalRotation>) {
                transform->SetLocalRotation(glm::slerp(m.from, m.to, e));
            } else if constexpr (std::is_same_v<M, LocalPosition>) {
                transform->SetLocalPosition(glm::mix(m.from, m.to, e));
            } else if constexpr (std::is_same_v<M, LocalPositionX>) {
                // The position is read afresh on each step, so changes that other code makes to y
                // and z survive.
                glm::vec3 p = transform->LocalPosition();
                p.x = m.from + (m.to - m.from) * e;
                transform->SetLocalPosition(p);
            } else if constexpr (std::is_same_v<M, Path>) {
                // Progress past the ends (an overshooting ease) stays on the path.
                float distance = std::clamp(e, 0.0f, 1.0f) * m.lengthTo.back();
                transform->SetPosition(PointAlong(m, distance));
                int waypoints = static_cast<int>(m.points.size()) - 1;
                // One long frame can pass several waypoints: with lengths 0, 3, 7, a jump to
                // distance 7 reports 0 and then 1. The counter never goes back, so an ease that
                // swings back does not report a waypoint twice.
                while (m.reported < waypoints &&
                       m.lengthTo[static_cast<std::size_t>(m.reported) + 1] <= distance) {
                    int index = m.reported++;
                    if (record.onWaypoint) {
                        CallKeeping(record.onWaypoint, index);
                        // The callback may have killed this tween or destroyed what it moves.
                        if (record.ended || !record.transform) {
                            return false;
                        }
                    }
                }
            } else if (m.setter) {
                m.setter(m.from + (m.to - m.from) * e);
            }
            return !record.ended;
        },
        record.motion);
}

void TweenEngine::Advance() {
    const FrameClock& clock = _runtime.Clock();
    const std::size_t count = _tweens.size();
    // Walked by index up to the count taken beforehand: a callback may add tweens, which can
    // reallocate the list and would invalidate iterators.
    for (std::size_t i = 0; i < count; ++i) {
        TweenRecord& record = *_tweens[i]; // stays put: the list only grows during the pass
        if (record.ended || clock.frameCount < record.firstFrame) {
            continue;
        }
        // A target that is gone ends the tween before anything touches it.
        Transform* transform = record.transform.Get();
        // IsSet tells a reference that was never given, as in a float tween, from one whose object
        // is gone.
        if ((record.transform.IsSet() && !transform) || (record.target.IsSet() && !record.target)) {
            record.ended = true;
            continue;
        }
        if (!record.started) {
            record.started = true;
            Begin(record, transform);
        }
        double elapsed = clock.time - record.startTime;
        // A zero duration is done at once, so the division below never sees it. Being done also
        // makes t exactly 1, so the last step does not stop a rounding error short.
        bool done = elapsed + TimeSlack >= record.duration;
        float t = done ? 1.0f : static_cast<float>(elapsed / record.duration);
        if (!Apply(record, transform, Evaluate(record.ease, t))) {
            record.ended = true;
            continue;
        }
        // Runs after the new value is in place, on the last step too, and before onComplete.
        if (record.onUpdate) {
            CallKeeping(record.onUpdate);
        }
        // Checked again because onUpdate may have killed the tween, and a killed tween does not
        // complete.
        if (done && !record.ended) {
            record.ended = true;
            if (auto complete = std::move(record.onComplete)) {
                complete();
            }
        }
    }
    // Records are removed only here, once no callback is running and nothing walks the list.
    std::erase_if(_tweens, [](const auto& r) { return r->ended; });
}

} // namespace engine

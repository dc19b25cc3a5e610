/*
 * Keeps keyframe curves and writes their values at a given time onto a transform hierarchy.
 * SetCurve checks keys once, on entry, and Sample relies on that, passing stored curves to
 * Evaluate without checking them again. The clip keeps no playback state, so times may be sampled
 * in any order.
 */
#include "engine/render/animation_clip.h"

#include "engine/core/log.h"
#include "engine/core/transform.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

glm::vec3 Evaluate(const std::vector<Keyframe>& keys, float time) {
    if (time <= keys.front().time) {
        return keys.front().value;
    }
    if (time >= keys.back().time) {
        return keys.back().value;
    }
    // The first key after `time`; the one before it starts the span.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Keyframe& key) { return t < key.time; });
    // A time strictly between the first and last keys has a key on both sides, so stepping back
    // one is valid. With keys of 10 at 1 s and 20 at 3 s, time 1.5 gives along 0.25 and a value of
    // 12.5.
    auto previous = next - 1;
    const float span = next->time - previous->time;
    const float along = span > 0.0f ? (time - previous->time) / span : 1.0f;
    return previous->value + (next->value - previous->value) * along;
}

} // namespace

bool AnimationClip::SetCurve(std::string_view path, Property property, std::vector<Keyframe> keys) {
    bool ordered = !keys.empty();
    for (std::size_t i = 0; i < keys.size() && ordered; ++i) {
        // The i == 0 test comes first so that the first key is not compared with one before it.
        ordered = std::isfinite(keys[i].time) && (i == 0 || keys[i].time >= keys[i - 1].time);
    }
    if (!ordered) {
        LogError("RENDER: animation clip '" + Name() + "' curve for '" + std::string(path) +
                 "' needs keys with finite times in ascending order; refused");
        return false;
    }
    // Erased only after the keys have passed, so a refused call leaves the old curve playing.
    std::erase_if(_curves, [&](const Curve& c) { return c.path == path && c.property == property; });
    _curves.push_back({std::string(path), property, std::move(keys)});
    // Measured afresh because a replacement can be shorter: swapping the longest curve, ending at
    // 5, for one ending at 2 must lower the length.
    _length = 0.0f;
    for (const Curve& c : _curves) {
        _length = std::max(_length, c.keys.back().time);
    }
    return true;
}

std::vector<std::string> AnimationClip::Paths() const {
    std::vector<std::string> paths;
    for (const Curve& c : _curves) {
        if (std::find(paths.begin(), paths.end(), c.path) == paths.end()) {
            paths.push_back(c.path);
        }
    }
    return paths;
}

void AnimationClip::Sample(Transform& root, float time) const {
    for (const Curve& c : _curves) {
        Transform* target = c.path.empty() ? &root : root.Find(c.path);
        if (!target) {
            continue;
        }
        const glm::vec3 value = Evaluate(c.keys, time);
        switch (c.property) {
        case Property::LocalPosition:
            target->SetLocalPosition(value);
            break;
        case Property::LocalRotation:
            target->SetLocalEulerAngles(value);
            break;
        case Property::LocalScale:
            target->SetLocalScale(value);
            break;
        }
    }
}

} // namespace engine

// AnimationClip: keyframed local position, rotation and scale of an object and of its descendants,
// shared by every Animation that plays it. Values between keys are interpolated linearly; before
// the first key a curve holds its first value, after the last its last. Rotation keys are Euler
// angles in degrees, interpolated angle by angle, so a key of 0 followed by one of 360 is a full turn.
#pragma once

#include "engine/core/object.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Transform;

enum class WrapMode {
    Once, // stops at the end, on the last keys
    Loop, // starts again from the beginning
};

struct Keyframe {
    float time; // seconds from the start of the clip
    glm::vec3 value;
};

class AnimationClip final : public Object {
public:
    enum class Property { LocalPosition, LocalRotation, LocalScale };

    explicit AnimationClip(std::string name = {}) : Object(std::move(name)) {}
    [[nodiscard]] static std::shared_ptr<AnimationClip> Create(std::string name) {
        return std::make_shared<AnimationClip>(std::move(name));
    }

    [[nodiscard]] WrapMode Wrap() const { return _wrap; }
    void SetWrapMode(WrapMode wrap) { _wrap = wrap; }

    // Sets the curve of one property of the object at `path` below the animated one ("" for the
    // animated object itself, "Body/Wing" for a descendant). Keys must have finite times in
    // ascending order (equal times make a jump) and there must be at least one; anything else is
    // refused with one error line. Setting a curve again replaces it.
    bool SetCurve(std::string_view path, Property property, std::vector<Keyframe> keys);

    // The time of the last key of any curve.
    [[nodiscard]] float Length() const { return _length; }
    // The paths the clip moves, for checking them against an object.
    [[nodiscard]] std::vector<std::string> Paths() const;

    // Puts every animated object below root where the clip has it at `time` (not wrapped here).
    // Paths that name no object are passed over.
    void Sample(Transform& root, float time) const;

private:
    struct Curve {
        std::string path;
        Property property;
        std::vector<Keyframe> keys;
    };

    WrapMode _wrap = WrapMode::Once;
    std::vector<Curve> _curves;
    float _length = 0.0f;
};

} // namespace engine

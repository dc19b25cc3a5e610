// Transform: placement of a GameObject and its place in the hierarchy (parent, ordered children).
// World space is right-handed with +y up; a positive yaw turns +z towards +x. Euler angles are
// degrees applied as roll (z), then pitch (x), then yaw (y).
#pragma once

#include "engine/core/component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstring>
#include <string_view>
#include <vector>

namespace engine {
namespace detail {

// Most parents are holders that sit at their own parent's origin, unturned and unscaled, and a
// moving object reads and writes its world placement through each of them every frame: the parts
// of a placement that do nothing are skipped, which gives the same result.
// The test compares bits: two integer compares instead of a float compare per component.
inline bool IsUnturned(const glm::quat& q) {
    static constexpr glm::quat Unturned(1.0f, 0.0f, 0.0f, 0.0f);
    return std::memcmp(&q, &Unturned, sizeof q) == 0;
}
inline bool IsUnscaled(const glm::vec3& s) {
    static constexpr glm::vec3 Unscaled(1.0f);
    return std::memcmp(&s, &Unscaled, sizeof s) == 0;
}

} // namespace detail

enum class Space { World, Self };

class Transform final : public Component {
public:
    Transform() = default;
    Transform(const Transform& other);
    ~Transform() override;

    // Hierarchy
    [[nodiscard]] Transform* Parent() const { return _parent; }
    // Reparents; with worldPositionStays the world placement is kept, otherwise the local one.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    [[nodiscard]] int ChildCount() const { return static_cast<int>(_children.size()); }
    [[nodiscard]] Transform* GetChild(int index) const;
    [[nodiscard]] const std::vector<Transform*>& Children() const { return _children; }
    [[nodiscard]] int GetSiblingIndex() const;
    void SetAsLastSibling();
    void SetAsFirstSibling();
    void SetSiblingIndex(int index);
    // A direct child by name, or a descendant by a slash-separated path ("Board/Row0/Cell").
    [[nodiscard]] Transform* Find(std::string_view path) const;
    [[nodiscard]] Transform* Root();
    [[nodiscard]] bool IsChildOf(const Transform* ancestor) const;

    // Local placement
    [[nodiscard]] glm::vec3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(glm::vec3 p) { _localPosition = p; }
    [[nodiscard]] glm::quat LocalRotation() const { return _localRotation; }
    void SetLocalRotation(glm::quat q) { _localRotation = glm::normalize(q); }
    [[nodiscard]] glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(glm::vec3 degrees);
    [[nodiscard]] glm::vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(glm::vec3 s) { _localScale = s; }

    // World placement
    [[nodiscard]] glm::vec3 Position() const {
        return _parent ? _parent->TransformPoint(_localPosition) : _localPosition;
    }
    void SetPosition(glm::vec3 p);
    [[nodiscard]] glm::quat Rotation() const;
    void SetRotation(glm::quat q);
    [[nodiscard]] glm::vec3 EulerAngles() const;
    void SetEulerAngles(glm::vec3 degrees);
    [[nodiscard]] glm::vec3 LossyScale() const;

    [[nodiscard]] glm::mat4 LocalToWorldMatrix() const;
    [[nodiscard]] glm::mat4 WorldToLocalMatrix() const;
    [[nodiscard]] glm::vec3 TransformPoint(glm::vec3 local) const { return ToWorld<true>(local); }
    [[nodiscard]] glm::vec3 InverseTransformPoint(glm::vec3 world) const;
    [[nodiscard]] glm::vec3 TransformDirection(glm::vec3 local) const;
    // An offset between two local points as the offset between their world points: scaled and
    // turned, not moved.
    [[nodiscard]] glm::vec3 TransformVector(glm::vec3 local) const { return ToWorld<false>(local); }
    [[nodiscard]] glm::vec3 InverseTransformDirection(glm::vec3 world) const;

    [[nodiscard]] glm::vec3 Forward() const; // +z
    [[nodiscard]] glm::vec3 Right() const;   // +x
    [[nodiscard]] glm::vec3 Up() const;      // +y

    void Translate(glm::vec3 offset, Space relativeTo = Space::Self);
    void Rotate(glm::vec3 eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(glm::vec3 axis, float degrees, Space relativeTo = Space::Self);
    // Turns +z towards the target, keeping +y as close to worldUp as it can.
    void LookAt(glm::vec3 worldTarget, glm::vec3 worldUp = {0, 1, 0});
    void LookAt(const Transform& target, glm::vec3 worldUp = {0, 1, 0});
    // Turns +z along the direction, as LookAt does; a direction shorter than 1e-6 gives no turn.
    void LookAlong(glm::vec3 worldDirection, glm::vec3 worldUp = {0, 1, 0});

private:
    friend class GameObject;
    friend class Scene;
    friend class Instantiation;
    friend class Lifecycle;

    void DetachFromParent();
    // Turns by delta about this transform's own axes (Self) or the world's.
    void ApplyTurn(glm::quat delta, Space relativeTo);
    // SetRotation for a rotation known to be unit length, as a look rotation is.
    void SetUnitRotation(glm::quat rotation);
    // Through this placement and every parent's, with their positions or without: one level at a
    // time, the same map as the matrices without building one per level. Inline, as every moving
    // object goes through it several times a frame.
    template <bool Moved> [[nodiscard]] glm::vec3 ToWorld(glm::vec3 local) const {
        for (const Transform* t = this; t; t = t->_parent) {
            if (!detail::IsUnscaled(t->_localScale)) {
                local *= t->_localScale;
            }
            if (!detail::IsUnturned(t->_localRotation)) {
                local = t->_localRotation * local;
            }
            if constexpr (Moved) {
                local += t->_localPosition;
            }
        }
        return local;
    }

    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    glm::vec3 _localPosition{0.0f};
    glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _localScale{1.0f};
};

// Rotation from Euler degrees (roll z, then pitch x, then yaw y) and back; angles out lie in [0, 360).
[[nodiscard]] glm::quat EulerToQuat(glm::vec3 degrees);
[[nodiscard]] glm::vec3 QuatToEuler(glm::quat q);
// A rotation whose +z is forward and whose +y is as close to up as it can be.
[[nodiscard]] glm::quat LookRotation(glm::vec3 forward, glm::vec3 up = {0, 1, 0});

} // namespace engine

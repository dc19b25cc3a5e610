#include "engine/core/transform.h"

#include "engine/core/game_object.h"
#include "engine/core/lifecycle.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) {
        d += 360.0f;
    }
    // fmod of a value a hair below 360 can round up to exactly 360
    return d >= 360.0f ? 0.0f : d;
}

// A rotation that is unit length to float precision (a fresh look rotation, say) is kept as it is;
// normalizing it again would change it by less than a rounding step.
glm::quat KeptUnit(glm::quat q) {
    constexpr float UnitTolerance = 1e-6f; // of the squared length
    return std::abs(glm::dot(q, q) - 1.0f) <= UnitTolerance ? q : glm::normalize(q);
}

} // namespace

glm::quat EulerToQuat(glm::vec3 d) {
    glm::vec3 r = glm::radians(d);
    glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return glm::normalize(qy * qx * qz);
}

glm::vec3 QuatToEuler(glm::quat q) {
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // m[col][row]; the rotation is Ry * Rx * Rz
    float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sx);
    float y;
    float z;
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: yaw and roll turn about the same axis; keep it all in yaw.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    glm::vec3 deg = glm::degrees(glm::vec3(x, y, z));
    return {Wrap360(deg.x), Wrap360(deg.y), Wrap360(deg.z)};
}

namespace {

constexpr float TooShortSquared = 1e-12f; // lengths below 1e-6 give no direction

// The sign quat_cast gives: the component of largest magnitude (the first of equals) positive.
glm::quat WithCastSign(glm::quat q) {
    float largest = q.w;
    for (float c : {q.x, q.y, q.z}) {
        if (std::abs(c) > std::abs(largest)) {
            largest = c;
        }
    }
    return largest < 0.0f ? -q : q;
}

// The yaw's half-angle pair, unnormalized: (1 + cos, sin) times the horizontal length. Facing
// away from +z the bisector is taken from the -z side, where it stays exact.
glm::vec2 YawBisector(glm::vec3 forward, float horizontal) {
    return forward.z >= 0.0f
               ? glm::vec2(horizontal + forward.z, forward.x)
               : glm::vec2(std::abs(forward.x), std::copysign(horizontal - forward.z, forward.x));
}

// Looking along forward with the world's up is a yaw, then a pitch. Each half-angle pair
// (cos, sin) is the normalized bisector of the axis and the direction, (1 + cos, sin) scaled,
// so the quaternion comes from the direction with two square roots deep instead of building and
// converting a matrix. Forward must be well away from vertical, and not level (LevelLookRotation).
glm::quat WorldUpLookRotation(glm::vec3 forward, float horizontalSquared) {
    const float horizontal = std::sqrt(horizontalSquared);
    const glm::vec2 yaw = YawBisector(forward, horizontal);
    const float yawLength = std::sqrt(2.0f * horizontal * (horizontal + std::abs(forward.z)));
    const float length = std::sqrt(horizontalSquared + forward.y * forward.y);
    const glm::vec2 pitch(length + horizontal, -forward.y); // the pitch lies within +-90 degrees
    const float scale = 1.0f / (yawLength * std::sqrt(2.0f * length * (length + horizontal)));
    return WithCastSign(scale *
                        glm::quat(yaw.x * pitch.x, yaw.x * pitch.y, yaw.y * pitch.x, -yaw.y * pitch.y));
}

// Level with the world's up, as every car on the ground is each frame: the yaw alone, told apart
// before the length and the checks that a pitched direction needs.
glm::quat LevelLookRotation(glm::vec3 forward, float horizontalSquared) {
    const float horizontal = std::sqrt(horizontalSquared);
    const glm::vec2 yaw = YawBisector(forward, horizontal);
    const float scale = 1.0f / std::sqrt(2.0f * horizontal * (horizontal + std::abs(forward.z)));
    return WithCastSign(glm::quat(scale * yaw.x, 0.0f, scale * yaw.y, 0.0f));
}

// Any up, through the matrix of the rotation's axes.
glm::quat AxesLookRotation(glm::vec3 forward, float forwardSquared, glm::vec3 up) {
    const glm::vec3 f = forward * glm::inversesqrt(forwardSquared);
    glm::vec3 right = glm::cross(up, f);
    if (glm::dot(right, right) < TooShortSquared) {
        // up is parallel to forward: any perpendicular up will do
        right = glm::cross(std::abs(f.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0), f);
    }
    right *= glm::inversesqrt(glm::dot(right, right));
    glm::vec3 u = glm::cross(f, right);
    return glm::normalize(glm::quat_cast(glm::mat3(right, u, f)));
}

} // namespace

glm::quat LookRotation(glm::vec3 forward, glm::vec3 up) {
    constexpr float NearVerticalSquared = 1e-6f;
    const float horizontalSquared = forward.x * forward.x + forward.z * forward.z;
    const bool worldUp = up == glm::vec3(0, 1, 0);
    if (worldUp && forward.y == 0.0f && horizontalSquared >= TooShortSquared) {
        return LevelLookRotation(forward, horizontalSquared);
    }
    const float forwardSquared = glm::dot(forward, forward);
    if (forwardSquared < TooShortSquared) {
        return glm::quat(1, 0, 0, 0);
    }
    if (worldUp && horizontalSquared > NearVerticalSquared * forwardSquared) {
        return WorldUpLookRotation(forward, horizontalSquared);
    }
    return AxesLookRotation(forward, forwardSquared, up);
}

Transform::Transform(const Transform& other)
    : Component(other), _localPosition(other._localPosition), _localRotation(other._localRotation),
      _localScale(other._localScale) {}

Transform::~Transform() {
    for (Transform* child : _children) {
        child->_parent = nullptr;
    }
    _children.clear();
    DetachFromParent();
}

void Transform::DetachFromParent() {
    if (_parent) {
        std::erase(_parent->_children, this);
        _parent = nullptr;
    }
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) {
        return;
    }
    if (parent && (parent == this || parent->IsChildOf(this))) {
        LogError("CORE: SetParent: '" + GetGameObject()->Name() +
                 "' cannot be parented under its own descendant");
        return;
    }
    GameObject& object = *GetGameObject();
    Scene* from = object.GetScene();
    Scene* to = parent ? parent->GetGameObject()->GetScene() : from;
    if (from && to && from != to && from->IsRunning() != to->IsRunning()) {
        LogError("CORE: SetParent: '" + object.Name() +
                 "' cannot move between a template store and a running scene");
        return;
    }
    glm::vec3 worldPos = Position();
    glm::quat worldRot = Rotation();
    glm::vec3 worldScale = LossyScale();

    DetachFromParent();
    _parent = parent;
    if (parent) {
        parent->_children.push_back(this);
    }
    if (from && to && from != to) {
        to->AdoptHierarchy(object, *from);
    }
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        glm::vec3 parentScale = parent ? parent->LossyScale() : glm::vec3(1.0f);
        auto safeDiv = [](float a, float b) { return std::abs(b) < 1e-12f ? a : a / b; };
        _localScale = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                       safeDiv(worldScale.z, parentScale.z)};
    }
    Lifecycle::HierarchyChanged(object);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) {
        LogError("CORE: transform child out of bounds: " + std::to_string(index));
        return nullptr;
    }
    return _children[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!_parent) {
        return 0;
    }
    auto& siblings = _parent->_children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!_parent) {
        return;
    }
    auto& siblings = _parent->_children;
    std::erase(siblings, this);
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(_parent ? _parent->ChildCount() : 0); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty() && current) {
        std::size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (Transform* child : current->_children) {
            if (child->GetGameObject()->Name() == name) {
                next = child;
                break;
            }
        }
        current = next;
    }
    return const_cast<Transform*>(current == this ? nullptr : current);
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->_parent) {
        t = t->_parent;
    }
    return t;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->_parent) {
        if (t == ancestor) {
            return true;
        }
    }
    return false;
}

glm::vec3 Transform::LocalEulerAngles() const { return QuatToEuler(_localRotation); }
void Transform::SetLocalEulerAngles(glm::vec3 degrees) { _localRotation = EulerToQuat(degrees); }

glm::mat4 Transform::LocalToWorldMatrix() const {
    glm::mat4 local = glm::translate(glm::mat4(1.0f), _localPosition) * glm::mat4_cast(_localRotation) *
                      glm::scale(glm::mat4(1.0f), _localScale);
    return _parent ? _parent->LocalToWorldMatrix() * local : local;
}

glm::mat4 Transform::WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }

void Transform::SetPosition(glm::vec3 p) { _localPosition = _parent ? _parent->InverseTransformPoint(p) : p; }

glm::quat Transform::Rotation() const {
    glm::quat rotation = _localRotation;
    for (const Transform* t = _parent; t; t = t->_parent) {
        if (!detail::IsUnturned(t->_localRotation)) {
            rotation = t->_localRotation * rotation;
        }
    }
    return rotation;
}

void Transform::SetRotation(glm::quat q) { SetUnitRotation(KeptUnit(q)); }

void Transform::SetUnitRotation(glm::quat rotation) {
    const glm::quat parentRotation = _parent ? _parent->Rotation() : glm::quat(1, 0, 0, 0);
    // Rotations are kept unit length, so their inverse is their conjugate.
    _localRotation =
        detail::IsUnturned(parentRotation) ? rotation : KeptUnit(glm::conjugate(parentRotation) * rotation);
}

glm::vec3 Transform::EulerAngles() const { return QuatToEuler(Rotation()); }
void Transform::SetEulerAngles(glm::vec3 degrees) { SetRotation(EulerToQuat(degrees)); }

glm::vec3 Transform::LossyScale() const {
    return _parent ? _parent->LossyScale() * _localScale : _localScale;
}

// Points go through the placements one level at a time: the same map as the matrices, without
// building or inverting one per level, which is most of the cost of a moving object's frame.
glm::vec3 Transform::InverseTransformPoint(glm::vec3 world) const {
    glm::vec3 local = (_parent ? _parent->InverseTransformPoint(world) : world) - _localPosition;
    if (!detail::IsUnturned(_localRotation)) {
        local = glm::conjugate(_localRotation) * local;
    }
    return detail::IsUnscaled(_localScale) ? local : local / _localScale;
}

glm::vec3 Transform::TransformDirection(glm::vec3 local) const { return Rotation() * local; }
glm::vec3 Transform::InverseTransformDirection(glm::vec3 world) const {
    return glm::inverse(Rotation()) * world;
}

glm::vec3 Transform::Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::Right() const { return Rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::Up() const { return Rotation() * glm::vec3(0, 1, 0); }

void Transform::Translate(glm::vec3 offset, Space relativeTo) {
    SetPosition(Position() + (relativeTo == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Rotate(glm::vec3 eulerDegrees, Space relativeTo) {
    ApplyTurn(EulerToQuat(eulerDegrees), relativeTo);
}

void Transform::Rotate(glm::vec3 axis, float degrees, Space relativeTo) {
    ApplyTurn(glm::angleAxis(glm::radians(degrees), glm::normalize(axis)), relativeTo);
}

void Transform::ApplyTurn(glm::quat delta, Space relativeTo) {
    if (relativeTo == Space::Self) {
        _localRotation = glm::normalize(_localRotation * delta);
    } else {
        SetRotation(delta * Rotation());
    }
}

void Transform::LookAt(glm::vec3 worldTarget, glm::vec3 worldUp) {
    LookAlong(worldTarget - Position(), worldUp);
}

void Transform::LookAlong(glm::vec3 worldDirection, glm::vec3 worldUp) {
    SetUnitRotation(LookRotation(worldDirection, worldUp));
}

void Transform::LookAt(const Transform& target, glm::vec3 worldUp) { LookAt(target.Position(), worldUp); }

} // namespace engine

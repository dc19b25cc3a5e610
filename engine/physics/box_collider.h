// BoxCollider: a box of `size` around `center`, both in its object's local space, so the box turns
// and scales with the object.
#pragma once

#include "engine/physics/collider.h"

namespace engine {

class Transform;

// The first hit, for t in [0, maxDistance], of a ray in a box's own space on the box of `size`
// around `center`: what a BoxCollider casts, for boxes that are no collider (what a mesh covers).
[[nodiscard]] std::optional<LocalHit> RaycastBox(glm::vec3 center, glm::vec3 size, const LocalRay& ray,
                                                 float maxDistance);
// A world ray carried into a transform's own space, for RaycastBox: a point at parameter t is the
// world ray's point at t, so hits keep the world ray's distances.
[[nodiscard]] LocalRay LocalRayOf(const Transform& transform, glm::vec3 worldOrigin,
                                  glm::vec3 worldDirection);

class BoxCollider final : public Collider {
public:
    BoxCollider() = default;
    BoxCollider(glm::vec3 center, glm::vec3 size) : _center(center), _size(glm::abs(size)) {}

    [[nodiscard]] glm::vec3 Center() const { return _center; }
    void SetCenter(glm::vec3 center) { _center = center; }
    [[nodiscard]] glm::vec3 Size() const { return _size; }
    // A negative side is taken as its length.
    void SetSize(glm::vec3 size) { _size = glm::abs(size); }

    [[nodiscard]] std::optional<LocalHit> RaycastLocal(const LocalRay& ray, float maxDistance) const override;

    void Fields(FieldVisitor& visit) override;

private:
    glm::vec3 _center{0.0f};
    glm::vec3 _size{1.0f};
};

} // namespace engine

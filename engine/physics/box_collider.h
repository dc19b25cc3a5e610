// BoxCollider: a box of `size` around `center`, both in its object's local space, so the box turns
// and scales with the object.
#pragma once

#include "engine/physics/collider.h"

namespace engine {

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

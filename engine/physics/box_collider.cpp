/*
 * Casts rays against a box aligned to its local axes. LocalRayOf brings a world ray into that
 * space without renormalising its direction, so the parameter RaycastBox returns still measures
 * along the world ray.
 */
#include "engine/physics/box_collider.h"

#include "engine/core/transform.h"

#include <limits>

namespace engine {

std::optional<LocalHit> BoxCollider::RaycastLocal(const LocalRay& ray, float maxDistance) const {
    return RaycastBox(_center, _size, ray, maxDistance);
}

LocalRay LocalRayOf(const Transform& transform, glm::vec3 worldOrigin, glm::vec3 worldDirection) {
    const glm::mat4 toLocal = transform.WorldToLocalMatrix();
    // A w of 0 keeps the translation out of the direction; the origin's w of 1 lets it in.
    const glm::vec3 direction(toLocal * glm::vec4(worldDirection, 0.0f));
    return {glm::vec3(toLocal * glm::vec4(worldOrigin, 1.0f)), direction, 1.0f / direction};
}

std::optional<LocalHit> RaycastBox(glm::vec3 center, glm::vec3 size, const LocalRay& ray, float maxDistance) {
    const glm::vec3 half = glm::abs(size) * 0.5f;
    const glm::vec3 lo = center - half;
    const glm::vec3 hi = center + half;
    // Slabs: the ray is inside the box between the last entry and the first exit over the three axes.
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to this slab never crosses its faces, so it misses or the axis sets no
        // limit. Dividing would risk 0 times infinity, a NaN.
        if (ray.direction[axis] == 0.0f) {
            if (ray.origin[axis] < lo[axis] || ray.origin[axis] > hi[axis]) {
                return std::nullopt;
            }
            continue;
        }
        float t0 = (lo[axis] - ray.origin[axis]) * ray.inverseDirection[axis];
        float t1 = (hi[axis] - ray.origin[axis]) * ray.inverseDirection[axis];
        if (t0 > t1) {
            std::swap(t0, t1);
        }
        if (t0 > enter) {
            enter = t0;
            enterAxis = axis;
        }
        exit = std::min(exit, t1);
    }
    // A negative entry means the ray starts inside the box or beyond it. From z = -5 along +z, a
    // box of size 2 at the origin gives enter 4 and exit 6, a hit at 4.
    if (enterAxis < 0 || enter > exit || enter < 0.0f || enter > maxDistance) {
        return std::nullopt;
    }
    glm::vec3 normal(0.0f);
    // The entered face looks back against the ray: moving along +z gives a normal of -1 on z.
    normal[enterAxis] = ray.direction[enterAxis] > 0.0f ? -1.0f : 1.0f;
    return LocalHit{enter, normal};
}

void BoxCollider::Fields(FieldVisitor& visit) {
    visit("center", _center);
    visit("size", _size);
}

} // namespace engine

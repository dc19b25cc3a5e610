// Ray: a half-line from an origin along a unit direction; what cameras make and ray casts take.
#pragma once

#include <glm/glm.hpp>

namespace engine {

struct Ray {
    Ray() = default;
    // The direction is made unit length; a zero direction stays zero and hits nothing.
    Ray(glm::vec3 origin, glm::vec3 direction)
        : origin(origin),
          direction(glm::dot(direction, direction) > 0.0f ? glm::normalize(direction) : direction) {}

    [[nodiscard]] glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }

    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
};

} // namespace engine

// NavMesh: the walkable ground of a scene as a triangulation, which content sets when it builds
// the scene and game code reads (to pick random points on the ground). It belongs to the current
// runtime; a new runtime starts with an empty one.
#pragma once

#include <glm/glm.hpp>

#include <vector>

namespace engine {

struct NavMeshTriangulation {
    std::vector<glm::vec3> vertices;
    std::vector<int> indices; // three per triangle, each naming a vertex
};

class NavMesh {
public:
    NavMesh() = delete;

    // Empty until content sets one.
    [[nodiscard]] static NavMeshTriangulation CalculateTriangulation();
    // Replaces the triangulation. One whose index count is not a multiple of 3, or that names a
    // vertex it does not have, is refused with one error line and the old one stays.
    static bool SetTriangulation(NavMeshTriangulation triangulation);
    static void Clear();
};

} // namespace engine

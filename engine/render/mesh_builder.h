// MeshBuilder: collects vertices and triangles and hands them over as a Mesh. The Facing helpers
// take corners in any order and wind them counter-clockwise as seen from the side `outward`
// points to, so shape code states which way a face looks instead of getting each winding right.
#pragma once

#include "engine/render/mesh.h"

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class MeshBuilder {
public:
    uint32_t AddVertex(glm::vec3 position, glm::vec3 normal, glm::vec2 uv = glm::vec2(0.0f));
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);

    // Triangles of no area (corners in a line) are left out: they draw nothing and have no facing.
    void AddFacingTriangle(std::array<uint32_t, 3> corners, glm::vec3 outward);
    // Corners in order round the quad (either way round).
    void AddFacingQuad(std::array<uint32_t, 4> corners, glm::vec3 outward);
    // A flat face: its own four vertices, all with the given normal, uvs in the corners' order.
    void AddFlatQuad(std::array<glm::vec3, 4> corners, glm::vec3 normal, std::array<glm::vec2, 4> uvs);

    [[nodiscard]] glm::vec3 Position(uint32_t index) const { return _vertices[index]; }
    [[nodiscard]] std::shared_ptr<Mesh> Build(std::string name);

private:
    std::vector<glm::vec3> _vertices;
    std::vector<glm::vec3> _normals;
    std::vector<glm::vec2> _uvs;
    std::vector<uint32_t> _triangles;
};

} // namespace engine

/*
 * Gathers positions, normals and uvs side by side, so that one index serves all three, and
 * triangles as indices into them. Quads are split into triangles, and AddFacingTriangle settles
 * the winding of each.
 */
#include "engine/render/mesh_builder.h"

namespace engine {

uint32_t MeshBuilder::AddVertex(glm::vec3 position, glm::vec3 normal, glm::vec2 uv) {
    _vertices.push_back(position);
    _normals.push_back(normal);
    _uvs.push_back(uv);
    return static_cast<uint32_t>(_vertices.size() - 1);
}

void MeshBuilder::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    _triangles.insert(_triangles.end(), {a, b, c});
}

void MeshBuilder::AddFacingTriangle(std::array<uint32_t, 3> c, glm::vec3 outward) {
    // Reads positions without a range check, so the corners must have been added before.
    glm::vec3 e1 = _vertices[c[1]] - _vertices[c[0]];
    glm::vec3 e2 = _vertices[c[2]] - _vertices[c[0]];
    glm::vec3 face = glm::cross(e1, e2);
    // Relative to the edges, so that a small model keeps its small faces.
    if (glm::dot(face, face) <= 1e-12f * glm::dot(e1, e1) * glm::dot(e2, e2)) {
        return;
    }
    // The cross product points to the side from which the corners run counter-clockwise, and
    // swapping two corners turns it round. Corners (0,0,0), (1,0,0), (0,1,0) give +z, so an
    // outward of -z stores them as 0, 2, 1.
    if (glm::dot(face, outward) >= 0.0f) {
        AddTriangle(c[0], c[1], c[2]);
    } else {
        AddTriangle(c[0], c[2], c[1]);
    }
}

void MeshBuilder::AddFacingQuad(std::array<uint32_t, 4> c, glm::vec3 outward) {
    AddFacingTriangle({c[0], c[1], c[2]}, outward);
    AddFacingTriangle({c[0], c[2], c[3]}, outward);
}

void MeshBuilder::AddFlatQuad(std::array<glm::vec3, 4> corners, glm::vec3 normal,
                              std::array<glm::vec2, 4> uvs) {
    std::array<uint32_t, 4> c{};
    for (int i = 0; i < 4; ++i) {
        c[i] = AddVertex(corners[i], normal, uvs[i]);
    }
    AddFacingQuad(c, normal);
}

std::shared_ptr<Mesh> MeshBuilder::Build(std::string name) {
    auto mesh = Mesh::Create(std::move(name));
    mesh->Set(std::move(_vertices), std::move(_normals), std::move(_uvs), std::move(_triangles));
    *this = MeshBuilder{};
    return mesh;
}

} // namespace engine

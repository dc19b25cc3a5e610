/*
 * Keeps a mesh's four arrays in step: normals and uvs are empty or as long as the positions, and
 * triangle indices come in threes and name existing vertices. Apart from SetVertices, which takes
 * any positions and drops what no longer fits, the setters check first and move afterwards, so a
 * refused call changes neither the data nor the revision. When the arrays are set one by one,
 * positions have to come first, because the others are measured against them.
 */
#include "engine/render/mesh.h"

#include "engine/core/log.h"

namespace engine {

bool Mesh::TrianglesFit(const std::vector<uint32_t>& triangles, std::size_t vertexCount) const {
    if (triangles.size() % 3 != 0) {
        LogError("RENDER: mesh '" + Name() + "' got " + std::to_string(triangles.size()) +
                 " triangle indices, not a multiple of 3; refused");
        return false;
    }
    // An empty list passes for any vertex count; with no vertices, any index at all fails.
    for (uint32_t index : triangles) {
        if (index >= vertexCount) {
            LogError("RENDER: mesh '" + Name() + "' triangle names vertex " + std::to_string(index) + " of " +
                     std::to_string(vertexCount) + "; refused");
            return false;
        }
    }
    return true;
}

void Mesh::SetVertices(std::vector<glm::vec3> vertices) {
    _vertices = std::move(vertices);
    // Only lengths are compared: normals of the same length stay as they were for the old
    // positions until SetNormals or RecalculateNormals replaces them.
    if (_normals.size() != _vertices.size()) {
        _normals.clear();
    }
    if (_uvs.size() != _vertices.size()) {
        _uvs.clear();
    }
    for (uint32_t index : _triangles) {
        if (index >= _vertices.size()) {
            LogWarning("RENDER: mesh '" + Name() + "' lost vertices its triangles used; triangles dropped");
            // The break has to follow, since clearing the vector invalidates the iterators this
            // loop runs on.
            _triangles.clear();
            break;
        }
    }
    ++_revision;
}

void Mesh::SetNormals(std::vector<glm::vec3> normals) {
    if (!normals.empty() && normals.size() != _vertices.size()) {
        LogError("RENDER: mesh '" + Name() + "' got " + std::to_string(normals.size()) + " normals for " +
                 std::to_string(_vertices.size()) + " vertices; refused");
        return;
    }
    _normals = std::move(normals);
    ++_revision;
}

void Mesh::SetUvs(std::vector<glm::vec2> uvs) {
    if (!uvs.empty() && uvs.size() != _vertices.size()) {
        LogError("RENDER: mesh '" + Name() + "' got " + std::to_string(uvs.size()) + " uvs for " +
                 std::to_string(_vertices.size()) + " vertices; refused");
        return;
    }
    _uvs = std::move(uvs);
    ++_revision;
}

void Mesh::SetTriangles(std::vector<uint32_t> triangles) {
    if (!TrianglesFit(triangles, _vertices.size())) {
        return;
    }
    _triangles = std::move(triangles);
    ++_revision;
}

bool Mesh::Set(std::vector<glm::vec3> vertices, std::vector<glm::vec3> normals, std::vector<glm::vec2> uvs,
               std::vector<uint32_t> triangles) {
    // Measured against the incoming positions, not the stored ones, so one call can take a mesh
    // from 4 vertices to 8 with normals to match.
    const std::size_t n = vertices.size();
    if ((!normals.empty() && normals.size() != n) || (!uvs.empty() && uvs.size() != n)) {
        LogError("RENDER: mesh '" + Name() + "' got " + std::to_string(normals.size()) + " normals and " +
                 std::to_string(uvs.size()) + " uvs for " + std::to_string(n) + " vertices; refused");
        return false;
    }
    if (!TrianglesFit(triangles, n)) {
        return false;
    }
    _vertices = std::move(vertices);
    _normals = std::move(normals);
    _uvs = std::move(uvs);
    _triangles = std::move(triangles);
    ++_revision;
    return true;
}

void Mesh::Clear() {
    _vertices.clear();
    _normals.clear();
    _uvs.clear();
    _triangles.clear();
    ++_revision;
}

void Mesh::RecalculateNormals() {
    // Sums start at zero and gather one face vector per use of the vertex. The indices are not
    // checked here, as the setters keep them in range.
    std::vector<glm::vec3> normals(_vertices.size(), glm::vec3(0.0f));
    for (std::size_t i = 0; i + 2 < _triangles.size(); i += 3) {
        uint32_t a = _triangles[i], b = _triangles[i + 1], c = _triangles[i + 2];
        // The cross product's length is twice the area: the weighting comes for free.
        glm::vec3 face = glm::cross(_vertices[b] - _vertices[a], _vertices[c] - _vertices[a]);
        normals[a] += face;
        normals[b] += face;
        normals[c] += face;
    }
    for (glm::vec3& n : normals) {
        float length = glm::length(n);
        // A vertex no triangle uses, or whose faces cancel out, has a sum of length zero; it gets
        // straight up instead of a division by zero.
        n = length > 0.0f ? n / length : glm::vec3(0.0f, 1.0f, 0.0f);
    }
    _normals = std::move(normals);
    ++_revision;
}

Bounds Mesh::GetBounds() const {
    if (_vertices.empty()) {
        return {};
    }
    // Starting from a real vertex keeps the origin out of the box: x values of 5 and 7 give a
    // minimum of 5, not 0.
    Bounds b{_vertices[0], _vertices[0]};
    for (const glm::vec3& v : _vertices) {
        b.min = glm::min(b.min, v);
        b.max = glm::max(b.max, v);
    }
    return b;
}

} // namespace engine

// Mesh: triangles with per-vertex positions, normals and uvs, shared by every renderer that draws
// it. Triangles wind counter-clockwise seen from outside (from the side the face normal points to).
//
// A renderer caches its upload under Id() and uploads again only when Revision() has moved on,
// which every change does.
#pragma once

#include "engine/core/object.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
    [[nodiscard]] glm::vec3 Center() const { return (min + max) * 0.5f; }
    [[nodiscard]] glm::vec3 Size() const { return max - min; }
};

class Mesh final : public Object {
public:
    explicit Mesh(std::string name = {}) : Object(std::move(name)) {}
    Mesh(const Mesh& other) = default;
    [[nodiscard]] static std::shared_ptr<Mesh> Create(std::string name = {}) {
        return std::make_shared<Mesh>(std::move(name));
    }

    [[nodiscard]] const std::vector<glm::vec3>& Vertices() const { return _vertices; }
    [[nodiscard]] const std::vector<glm::vec3>& Normals() const { return _normals; }
    [[nodiscard]] const std::vector<glm::vec2>& Uvs() const { return _uvs; }
    [[nodiscard]] const std::vector<uint32_t>& Triangles() const { return _triangles; }
    [[nodiscard]] int VertexCount() const { return static_cast<int>(_vertices.size()); }
    [[nodiscard]] int TriangleCount() const { return static_cast<int>(_triangles.size() / 3); }

    // New positions. Normals and uvs of another length are dropped, and triangles that name a
    // vertex that no longer exists are dropped with one warning line.
    void SetVertices(std::vector<glm::vec3> vertices);
    // Empty, or one per vertex; any other length is refused with one error line.
    void SetNormals(std::vector<glm::vec3> normals);
    void SetUvs(std::vector<glm::vec2> uvs);
    // Three indices per triangle, each naming a vertex; anything else is refused with one error line.
    void SetTriangles(std::vector<uint32_t> triangles);
    // Positions, normals, uvs and triangles at once, checked as above; refused whole on any fault.
    bool Set(std::vector<glm::vec3> vertices, std::vector<glm::vec3> normals, std::vector<glm::vec2> uvs,
             std::vector<uint32_t> triangles);
    void Clear();

    // Smooth normals: each vertex gets the area-weighted mean of the faces that use it. Vertices
    // that are meant to show a hard edge must not be shared between its faces.
    void RecalculateNormals();
    // The box around every vertex; all zeros for an empty mesh.
    [[nodiscard]] Bounds GetBounds() const;

    [[nodiscard]] int Id() const { return GetInstanceID(); }
    [[nodiscard]] uint32_t Revision() const { return _revision; }

private:
    [[nodiscard]] bool TrianglesFit(const std::vector<uint32_t>& triangles, std::size_t vertexCount) const;

    std::vector<glm::vec3> _vertices;
    std::vector<glm::vec3> _normals;
    std::vector<glm::vec2> _uvs;
    std::vector<uint32_t> _triangles;
    uint32_t _revision = 1;
};

} // namespace engine

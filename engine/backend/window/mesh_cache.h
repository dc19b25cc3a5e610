// Meshes on the GPU: each mesh key is uploaded once (again only when its revision changes) and
// dropped after it has gone unused for a while, so destroyed meshes do not pile up.
#pragma once

#include "engine/backend/window/draw_list.h"
#include "engine/backend/window/gl.h"

#include <unordered_map>

namespace engine::window {

struct GpuMesh {
    GLuint vao = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLsizei indexCount = 0;
    glm::vec3 boundsMin{0.0f};
    glm::vec3 boundsMax{0.0f};
    bool flatFaces = false; // every triangle's corners share one normal: it can be lit per vertex
    uint32_t revision = 0;
    uint64_t lastUsedFrame = 0;
};

class MeshCache {
public:
    // Attribute slots shared with the shaders; the model matrix takes four (3..6).
    static constexpr GLuint kPosition = 0;
    static constexpr GLuint kNormal = 1;
    static constexpr GLuint kUv = 2;
    static constexpr GLuint kModel = 3;

    MeshCache() = default;
    ~MeshCache();
    MeshCache(const MeshCache&) = delete;
    MeshCache& operator=(const MeshCache&) = delete;

    // The uploaded mesh, uploading it first when needed; nullptr for a mesh with no triangles.
    const GpuMesh* Get(ResourceKey key, const MeshSource& source, uint64_t frame);
    // Frees meshes unused for more than the given number of frames.
    void Evict(uint64_t frame, uint64_t unusedFrames);

    [[nodiscard]] int Size() const { return static_cast<int>(_meshes.size()); }
    [[nodiscard]] int Uploads() const { return _uploads; }

    // Points the instance attributes of the bound VAO at model matrices in the bound array buffer.
    static void BindInstances(GLintptr offset);

private:
    static void Release(GpuMesh& mesh);
    bool Upload(GpuMesh& mesh, MeshData data);

    std::unordered_map<int, GpuMesh> _meshes;
    int _uploads = 0;
};

} // namespace engine::window

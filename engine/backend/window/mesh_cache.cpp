/*
 * Turns mesh data built on the CPU into vertex arrays and buffers that can be drawn with one model
 * matrix per instance. Get is the way in: for a new key or a changed revision it asks the source
 * for the data, and Upload checks the indices, fills in missing normals, settles the winding and
 * fills the buffers. Instance matrices live in a buffer outside the mesh, so BindInstances sets
 * their pointers at draw time. All of it, the destructor included, needs the GL context to be
 * current.
 */
#include "engine/backend/window/mesh_cache.h"

#include "engine/core/log.h"

#include <glm/glm.hpp>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace engine::window {
namespace {

// Interleaved as the vertex buffer stores it; Upload's attribute pointers take their offsets and
// stride from this struct.
struct Vertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
};

// Meshes without normals get flat ones: each triangle's corners become vertices of their own.
MeshData WithFaceNormals(const MeshData& data) {
    MeshData flat;
    // The bound drops an incomplete last triangle: 7 indices give two triangles.
    for (size_t i = 0; i + 2 < data.indices.size(); i += 3) {
        glm::vec3 a = data.positions[data.indices[i]];
        glm::vec3 b = data.positions[data.indices[i + 1]];
        glm::vec3 c = data.positions[data.indices[i + 2]];
        glm::vec3 n = glm::cross(b - a, c - a);
        float length = glm::length(n);
        // A triangle without area has a zero cross product; it gets an upward normal, as dividing
        // by its length would give NaN.
        n = length > 0.0f ? n / length : glm::vec3(0.0f, 1.0f, 0.0f);
        for (int k = 0; k < 3; ++k) {
            uint32_t source = data.indices[i + k];
            flat.positions.push_back(data.positions[source]);
            flat.normals.push_back(n);
            flat.uvs.push_back(source < data.uvs.size() ? data.uvs[source] : glm::vec2(0.0f));
            // The size is read before the push, so the new indices simply count 0, 1, 2 and on.
            flat.indices.push_back(static_cast<uint32_t>(flat.indices.size()));
        }
    }
    return flat;
}

// Meshes come from code in either winding. Turning each triangle to agree with its vertex normals
// lets the renderer cull back faces whatever convention the mesh was written in.
void FaceTrianglesOutward(MeshData& data) {
    // Needs one normal per position, which Upload arranges before the call.
    for (size_t i = 0; i + 2 < data.indices.size(); i += 3) {
        uint32_t a = data.indices[i];
        uint32_t b = data.indices[i + 1];
        uint32_t c = data.indices[i + 2];
        glm::vec3 face =
            glm::cross(data.positions[b] - data.positions[a], data.positions[c] - data.positions[a]);
        // Just the sign matters, so the sum needs no normalising. A face along +z whose three
        // normals are -z gives -3 and has two corners swapped; a result of 0 leaves the triangle
        // as it is.
        if (glm::dot(face, data.normals[a] + data.normals[b] + data.normals[c]) < 0.0f) {
            std::swap(data.indices[i + 1], data.indices[i + 2]);
        }
    }
}

bool AllFacesFlat(const MeshData& data) {
    for (size_t i = 0; i + 2 < data.indices.size(); i += 3) {
        // Compared exactly: normals that differ by a rounding error count as smooth.
        const glm::vec3& n = data.normals[data.indices[i]];
        if (data.normals[data.indices[i + 1]] != n || data.normals[data.indices[i + 2]] != n) {
            return false;
        }
    }
    return true;
}

} // namespace

MeshCache::~MeshCache() {
    for (auto& [id, mesh] : _meshes) {
        Release(mesh);
    }
}

const GpuMesh* MeshCache::Get(ResourceKey key, const MeshSource& source, uint64_t frame) {
    // The entry stays even if the upload fails or the source is empty, so a bad mesh is not built
    // and logged again each frame.
    auto [found, inserted] = _meshes.try_emplace(key.id);
    GpuMesh& mesh = found->second;
    // A new entry has revision 0, which a key may have too, so the revision alone would not show
    // that it still needs its upload.
    if (inserted || mesh.revision != key.revision) {
        Release(mesh);
        // Set after Release, which resets the whole struct.
        mesh.revision = key.revision;
        if (source) {
            Upload(mesh, source());
        }
    }
    mesh.lastUsedFrame = frame;
    // Points into the map: it holds until this entry is erased, even when other meshes are added.
    return mesh.indexCount > 0 ? &mesh : nullptr;
}

void MeshCache::Evict(uint64_t frame, uint64_t unusedFrames) {
    for (auto it = _meshes.begin(); it != _meshes.end();) {
        // Unsigned, so the frame must not run backwards. With 300 allowed, a mesh last used in
        // frame 100 goes in frame 401.
        if (frame - it->second.lastUsedFrame > unusedFrames) {
            Release(it->second);
            it = _meshes.erase(it);
        } else {
            ++it;
        }
    }
}

void MeshCache::Release(GpuMesh& mesh) {
    if (mesh.vao != 0) {
        glDeleteVertexArrays(1, &mesh.vao);
        glDeleteBuffers(1, &mesh.vertexBuffer);
        glDeleteBuffers(1, &mesh.indexBuffer);
    }
    mesh = GpuMesh{};
}

bool MeshCache::Upload(GpuMesh& mesh, MeshData data) {
    // Runs before the helpers below, which index the positions unchecked.
    for (uint32_t index : data.indices) {
        if (index >= data.positions.size()) {
            LogError("RENDER: mesh index " + std::to_string(index) + " is past its " +
                     std::to_string(data.positions.size()) + " vertices; the mesh is not drawn");
            return false;
        }
    }
    // Without normals the winding is all there is: faces get normals from it, counter-clockwise out.
    if (data.normals.size() != data.positions.size()) {
        data = WithFaceNormals(data);
    }
    FaceTrianglesOutward(data);
    // Also ensures that there is a first position to start the bounds from.
    if (data.indices.size() < 3) {
        return false;
    }
    mesh.flatFaces = AllFacesFlat(data);
    std::vector<Vertex> vertices(data.positions.size());
    mesh.boundsMin = mesh.boundsMax = data.positions[0];
    for (size_t i = 0; i < vertices.size(); ++i) {
        vertices[i] = {data.positions[i], data.normals[i],
                       i < data.uvs.size() ? data.uvs[i] : glm::vec2(0.0f)};
        mesh.boundsMin = glm::min(mesh.boundsMin, data.positions[i]);
        mesh.boundsMax = glm::max(mesh.boundsMax, data.positions[i]);
    }
    glGenVertexArrays(1, &mesh.vao);
    glGenBuffers(1, &mesh.vertexBuffer);
    glGenBuffers(1, &mesh.indexBuffer);
    glBindVertexArray(mesh.vao);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(kPosition);
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(kNormal);
    glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(kUv);
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, uv)));
    // A divisor of 1 moves to the next matrix per instance, not per vertex.
    for (GLuint column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(kModel + column);
        glVertexAttribDivisor(kModel + column, 1);
    }
    // The element buffer binding is stored in the vertex array, so this must happen while that is
    // still bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    // Until this is set, Get reports the mesh as having nothing to draw.
    mesh.indexCount = static_cast<GLsizei>(data.indices.size());
    ++_uploads;
    return true;
}

// A matrix goes in as four vec4 columns: column 2 starts 32 bytes after the offset.
void MeshCache::BindInstances(GLintptr offset) {
    for (GLuint column = 0; column < 4; ++column) {
        glVertexAttribPointer(
            kModel + column, 4, GL_FLOAT, GL_FALSE, sizeof(glm::mat4),
            reinterpret_cast<void*>(offset + static_cast<GLintptr>(column * sizeof(glm::vec4))));
    }
}

} // namespace engine::window

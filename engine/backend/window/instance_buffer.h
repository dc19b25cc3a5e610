// The model matrices one pass draws, uploaded once per pass into one buffer: per batch a range,
// with the instances whose matrix mirrors (negative scale) last, since they need the other winding
// culled. A camera's pass leaves out the instances its frustum cannot see; the shadow pass takes
// every caster.
#pragma once

#include "engine/backend/window/draw_list.h"
#include "engine/backend/window/gl.h"
#include "engine/backend/window/mesh_cache.h"

#include <glm/glm.hpp>

#include <functional>
#include <vector>

namespace engine::window {

// A batch ready to draw: its uploaded mesh, its texture, and the mesh's bounding sphere.
struct PreparedBatch {
    const GpuMesh* mesh = nullptr;
    const MeshBatch* batch = nullptr;
    GLuint texture = 0;
    glm::vec3 centre{0.0f};
    float radius = 0.0f;
};

struct InstanceRange {
    GLsizei first = 0;
    GLsizei count = 0;
    GLsizei mirrored = 0; // the last `mirrored` of the range
};

// The six planes of a view-projection, pointing inwards.
class Frustum {
public:
    explicit Frustum(const glm::mat4& viewProjection);
    [[nodiscard]] bool Sees(const glm::vec3& centre, float radius) const;

private:
    glm::vec4 _planes[6];
};

class InstanceBuffer {
public:
    InstanceBuffer() = default;
    ~InstanceBuffer();
    InstanceBuffer(const InstanceBuffer&) = delete;
    InstanceBuffer& operator=(const InstanceBuffer&) = delete;

    // Needs a current GL context.
    void Create();

    // Gathers the instances of the batches `take` accepts, only those inside `frustum` when one is
    // given; other batches get empty ranges.
    void Collect(const std::vector<PreparedBatch>& batches,
                 const std::function<bool(const PreparedBatch&)>& take, const Frustum* frustum);
    void Upload() const;

    [[nodiscard]] const InstanceRange& Range(size_t batch) const { return _ranges[batch]; }
    [[nodiscard]] const glm::mat4& Model(const InstanceRange& range, GLsizei index) const {
        return _models[static_cast<size_t>(range.first + index)];
    }
    [[nodiscard]] const std::vector<glm::mat4>& Models() const { return _models; }

    // Binds the mesh and points its instance attributes at the range, from `index` on.
    void Bind(const PreparedBatch& batch, const InstanceRange& range, GLsizei index) const;

private:
    GLuint _buffer = 0;
    std::vector<glm::mat4> _models;
    std::vector<InstanceRange> _ranges;
    std::vector<glm::mat4> _mirrored; // scratch
};

} // namespace engine::window

/*
 * Gathers the model matrices of a pass into one array, sends it to GL and binds slices of it for
 * drawing. Collect fills the array and the ranges, Upload copies it to the buffer, and Bind then
 * uses a range from that same Collect.
 */
#include "engine/backend/window/instance_buffer.h"

#include <algorithm>

namespace engine::window {

Frustum::Frustum(const glm::mat4& m) {
    glm::vec4 rows[4];
    for (int r = 0; r < 4; ++r) {
        rows[r] = glm::vec4(m[0][r], m[1][r], m[2][r], m[3][r]);
    }
    for (int axis = 0; axis < 3; ++axis) {
        // A point is inside when -w <= x <= w in clip space, and likewise for y and z, so row 3
        // plus or minus an axis row gives each pair of planes.
        _planes[axis * 2] = rows[3] + rows[axis];
        _planes[axis * 2 + 1] = rows[3] - rows[axis];
    }
    for (glm::vec4& plane : _planes) {
        float length = glm::length(glm::vec3(plane));
        // Unit normals make the plane test a true distance, comparable with a radius. A degenerate
        // plane becomes one that rejects no sphere.
        plane = length > 0.0f ? plane / length : glm::vec4(0, 0, 0, 1);
    }
}

bool Frustum::Sees(const glm::vec3& centre, float radius) const {
    return std::all_of(std::begin(_planes), std::end(_planes), [&](const glm::vec4& plane) {
        return glm::dot(glm::vec3(plane), centre) + plane.w >= -radius;
    });
}

void InstanceBuffer::Create() {
    if (_buffer == 0) {
        glGenBuffers(1, &_buffer);
    }
}

InstanceBuffer::~InstanceBuffer() { glDeleteBuffers(1, &_buffer); }

void InstanceBuffer::Collect(const std::vector<PreparedBatch>& batches,
                             const std::function<bool(const PreparedBatch&)>& take, const Frustum* frustum) {
    _models.clear();
    _ranges.assign(batches.size(), InstanceRange{});
    for (size_t b = 0; b < batches.size(); ++b) {
        const PreparedBatch& prepared = batches[b];
        if (!take(prepared)) {
            continue;
        }
        InstanceRange& range = _ranges[b];
        range.first = static_cast<GLsizei>(_models.size());
        _mirrored.clear();
        for (const glm::mat4& model : prepared.batch->models) {
            glm::mat3 linear(model);
            if (frustum != nullptr) {
                // The longest axis keeps the sphere large enough: scale (1, 3, 2) turns radius 2
                // into 6.
                float scale =
                    std::max({glm::length(linear[0]), glm::length(linear[1]), glm::length(linear[2])});
                glm::vec3 centre(model * glm::vec4(prepared.centre, 1.0f));
                if (!frustum->Sees(centre, prepared.radius * scale)) {
                    continue;
                }
            }
            (glm::determinant(linear) < 0.0f ? _mirrored : _models).push_back(model);
        }
        // With 10 matrices already stored, 3 plain and 2 mirrored ones give first 10, count 5,
        // mirrored 2.
        _models.insert(_models.end(), _mirrored.begin(), _mirrored.end());
        range.count = static_cast<GLsizei>(_models.size()) - range.first;
        range.mirrored = static_cast<GLsizei>(_mirrored.size());
    }
}

void InstanceBuffer::Upload() const {
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_models.size() * sizeof(glm::mat4)), _models.data(),
                 GL_STREAM_DRAW);
}

void InstanceBuffer::Bind(const PreparedBatch& batch, const InstanceRange& range, GLsizei index) const {
    glBindVertexArray(batch.mesh->vao);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    // The offset is in bytes: first 10 and index 3 start at matrix 13, byte 832.
    MeshCache::BindInstances(static_cast<GLintptr>(range.first + index) *
                             static_cast<GLintptr>(sizeof(glm::mat4)));
}

} // namespace engine::window

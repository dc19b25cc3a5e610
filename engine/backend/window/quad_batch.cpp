/*
 * Gathers quads as plain triangles on the CPU and draws them with one buffer upload per flush. Add
 * appends vertices and extends or opens a run of one texture; Flush draws the runs in order and
 * empties both lists. Create must succeed first, or Flush discards what was added.
 */
#include "engine/backend/window/quad_batch.h"

#include "engine/backend/window/shader_sources.h"

#include <cstddef>

namespace engine::window {

QuadBatch::~QuadBatch() {
    glDeleteVertexArrays(1, &_vao);
    glDeleteBuffers(1, &_buffer);
}

bool QuadBatch::Create() {
    if (!_program.Build("quad", shaders::kQuadVertex, shaders::kQuadFragment)) {
        return false;
    }
    glGenVertexArrays(1, &_vao);
    glGenBuffers(1, &_buffer);
    glBindVertexArray(_vao);
    // The attribute pointers below capture the buffer bound here, so it has to be bound before
    // them.
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, colour)));
    glBindVertexArray(0);
    return true;
}

void QuadBatch::Add(GLuint texture, const glm::vec3 (&corners)[4], glm::vec2 uvMin, glm::vec2 uvMax,
                    const glm::vec4& colour) {
    // Only neighbours share a run, which keeps the drawing order: textures A, A, B, A give runs of
    // 12, 6 and 6 vertices.
    if (_runs.empty() || _runs.back().texture != texture) {
        _runs.push_back({texture, static_cast<GLsizei>(_vertices.size()), 0});
    }
    const glm::vec2 uvs[4] = {uvMin, {uvMax.x, uvMin.y}, uvMax, {uvMin.x, uvMax.y}};
    for (int index : {0, 1, 2, 0, 2, 3}) {
        _vertices.push_back({corners[index], uvs[index], colour});
    }
    _runs.back().count += 6;
}

int QuadBatch::Flush(const glm::mat4& projection) {
    if (_vertices.empty() || !_program.Valid()) {
        // Emptied even when nothing can be drawn, so quads do not pile up from frame to frame.
        _vertices.clear();
        _runs.clear();
        return 0;
    }
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    _program.Use();
    _program.Set("u_projection", projection);
    _program.Set("u_texture", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(_vao);
    // Binding the vertex array does not restore this binding, which glBufferData needs.
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(Vertex)),
                 _vertices.data(), GL_STREAM_DRAW);
    for (const Run& run : _runs) {
        glBindTexture(GL_TEXTURE_2D, run.texture);
        glDrawArrays(GL_TRIANGLES, run.first, run.count);
    }
    glBindVertexArray(0);
    int calls = static_cast<int>(_runs.size());
    _vertices.clear();
    _runs.clear();
    return calls;
}

} // namespace engine::window

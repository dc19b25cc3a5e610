// Textured, coloured quads collected in order and drawn in as few calls as the texture changes
// allow: the UI, sprites, and glyphs of UI and world text.
#pragma once

#include "engine/backend/window/gl.h"
#include "engine/backend/window/gl_program.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine::window {

class QuadBatch {
public:
    QuadBatch() = default;
    ~QuadBatch();
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;

    bool Create();

    // Corners counter-clockwise from the bottom-left; uvMin is the bottom-left texture corner.
    void Add(GLuint texture, const glm::vec3 (&corners)[4], glm::vec2 uvMin, glm::vec2 uvMax,
             const glm::vec4& colour);
    // Draws what was added, with alpha blending, and empties the batch. Returns the draw calls made.
    int Flush(const glm::mat4& projection);

private:
    struct Vertex {
        glm::vec3 position;
        glm::vec2 uv;
        glm::vec4 colour;
    };
    struct Run {
        GLuint texture;
        GLsizei first;
        GLsizei count;
    };

    GlProgram _program;
    GLuint _vao = 0;
    GLuint _buffer = 0;
    std::vector<Vertex> _vertices;
    std::vector<Run> _runs;
};

} // namespace engine::window

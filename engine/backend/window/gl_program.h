// A linked GLSL program with its uniform locations looked up once by name.
#pragma once

#include "engine/backend/window/gl.h"

#include <glm/glm.hpp>

#include <string>
#include <unordered_map>

namespace engine::window {

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Compiles and links; on failure logs the driver's message with the program's name and
    // leaves the program unusable (Valid() false), so the renderer skips what needs it.
    bool Build(const std::string& name, const char* vertexSource, const char* fragmentSource);
    [[nodiscard]] bool Valid() const { return _program != 0; }

    void Use() const { glUseProgram(_program); }

    void Set(const char* uniform, int value);
    void Set(const char* uniform, float value);
    void Set(const char* uniform, const glm::vec2& value);
    void Set(const char* uniform, const glm::vec3& value);
    void Set(const char* uniform, const glm::vec4& value);
    void Set(const char* uniform, const glm::mat4& value);

private:
    GLint Location(const char* uniform);

    GLuint _program = 0;
    std::unordered_map<std::string, GLint> _locations;
};

} // namespace engine::window

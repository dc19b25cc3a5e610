/*
 * Builds GLSL programs from source text and sets their uniforms by name. Build compiles both
 * stages, links them and keeps the program only if every step succeeded. Each Set goes through
 * Location, which asks the driver once per name and then answers from a map. The glUniform calls
 * write to the program in use, so Use has to come before Set.
 */
#include "engine/backend/window/gl_program.h"

#include "engine/core/log.h"

#include <glm/gtc/type_ptr.hpp>

#include <vector>

namespace engine::window {
namespace {

// Shaders and programs have separate query calls, hence the flag. The extra byte keeps the buffer
// non-empty and terminated even when the driver reports a log length of 0.
std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    std::vector<char> text(static_cast<size_t>(length) + 1, '\0');
    if (isProgram) {
        glGetProgramInfoLog(object, length, nullptr, text.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, text.data());
    }
    return text.data();
}

// Returns 0 on failure, a name GL never gives to a real shader, after logging the driver's
// message.
GLuint Compile(const std::string& name, GLenum stage, const char* source) {
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        LogError("RENDER: shader '" + name + "' (" + (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                 ") failed to compile: " + InfoLog(shader, false));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

GlProgram::~GlProgram() {
    if (_program != 0) {
        glDeleteProgram(_program);
    }
}

bool GlProgram::Build(const std::string& name, const char* vertexSource, const char* fragmentSource) {
    GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    // Both stages are compiled before this test, so errors in both are logged in one run. Deleting
    // the shader name 0 is silently ignored.
    if (vertex == 0 || fragment == 0) {
        glDeleteShader(vertex);
        glDeleteShader(fragment);
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // An attached shader is only marked for deletion here; GL frees it once the program goes.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        LogError("RENDER: shader '" + name + "' failed to link: " + InfoLog(program, true));
        glDeleteProgram(program);
        return false;
    }
    _program = program;
    // Locations belong to one linked program, so those cached for an earlier one must not be
    // reused.
    _locations.clear();
    return true;
}

GLint GlProgram::Location(const char* uniform) {
    auto found = _locations.find(uniform);
    if (found != _locations.end()) {
        return found->second;
    }
    GLint location = glGetUniformLocation(_program, uniform);
    // A name the program lacks is cached as -1 too, and glUniform calls ignore that location
    // without an error.
    _locations.emplace(uniform, location);
    return location;
}

void GlProgram::Set(const char* uniform, int value) { glUniform1i(Location(uniform), value); }
void GlProgram::Set(const char* uniform, float value) { glUniform1f(Location(uniform), value); }
void GlProgram::Set(const char* uniform, const glm::vec2& value) {
    glUniform2fv(Location(uniform), 1, glm::value_ptr(value));
}
void GlProgram::Set(const char* uniform, const glm::vec3& value) {
    glUniform3fv(Location(uniform), 1, glm::value_ptr(value));
}
void GlProgram::Set(const char* uniform, const glm::vec4& value) {
    glUniform4fv(Location(uniform), 1, glm::value_ptr(value));
}
void GlProgram::Set(const char* uniform, const glm::mat4& value) {
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}

} // namespace engine::window

// GLSL of the renderer's programs: mesh surfaces, the shadow depth pass, and textured quads (UI,
// sprites and text). Attribute slots match MeshCache and QuadBatch.
#pragma once

#include <string>

namespace engine::window::shaders {

// What a surface's program does. Every combination is a program of its own, compiled without the
// parts it does not need: a software renderer runs all of a shader's code whatever its branches
// decide, so an unlit or shadowless surface must not carry the lighting or the shadow lookups.
struct SurfaceShader {
    bool textured = false;
    bool lit = true;
    bool shadowed = false;  // only with lit
    bool vertexLit = false; // only with lit: every face of the mesh is flat, so it is lit per vertex

    static constexpr int kVariants = 16;
    [[nodiscard]] int Index() const {
        return (textured ? 1 : 0) | (lit ? 2 : 0) | (lit && shadowed ? 4 : 0) | (lit && vertexLit ? 8 : 0);
    }
};

[[nodiscard]] std::string SurfaceVertexSource(const SurfaceShader& shader);
[[nodiscard]] std::string SurfaceFragmentSource(const SurfaceShader& shader);
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;
extern const char* const kQuadVertex;
extern const char* const kQuadFragment;

} // namespace engine::window::shaders

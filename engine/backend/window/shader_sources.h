// GLSL of the renderer's three programs: lit meshes, the shadow depth pass, and textured quads
// (UI, sprites and text). Attribute slots match MeshCache and QuadBatch.
#pragma once

namespace engine::window::shaders {

extern const char* const kLitVertex;
extern const char* const kLitFragment;
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;
extern const char* const kQuadVertex;
extern const char* const kQuadFragment;

} // namespace engine::window::shaders

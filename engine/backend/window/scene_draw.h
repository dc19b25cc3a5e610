// The scene as the renderer sees it: cameras, mesh renderers, the sun, text meshes and the UI
// canvases of the running scenes translated into a FrameDrawList. Repeated (mesh, material)
// pairs become one instanced batch.
#pragma once

#include "engine/backend/window/draw_list.h"

namespace engine {
class Mesh;
}

namespace engine::window {

// The renderer's copy of a mesh's vertices, normals, uvs and triangles.
[[nodiscard]] MeshData MeshDataOf(const Mesh& mesh);

// Fills `frame` (cleared first) from the loaded scenes; the screen size is the runtime's Screen.
void BuildSceneDrawList(FrameDrawList& frame);

} // namespace engine::window

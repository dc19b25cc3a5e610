/*
 * Passes the mesh, material and shadow flag to a visitor by name.
 */
#include "engine/render/mesh_renderer.h"

namespace engine {

void MeshRenderer::Fields(FieldVisitor& visit) {
    visit("mesh", _mesh);
    visit("material", _material);
    visit("castShadows", _castShadows);
}

} // namespace engine

/*
 * Keeps one nav mesh triangulation in a RuntimeState and hands out copies of it. Reading and
 * clearing use TryGet and do nothing special when there is no data; setting uses Get and replaces
 * the triangulation whole, once its indices have been checked.
 */
#include "engine/render/nav_mesh.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/services/runtime_state.h"

#include <string>

namespace engine {
namespace {

struct NavMeshData {
    explicit NavMeshData(Runtime&) {}
    NavMeshTriangulation triangulation;
};

RuntimeState<NavMeshData>& State() {
    // Built on the first call, so it does not depend on the order in which other statics are set
    // up.
    static RuntimeState<NavMeshData> state;
    return state;
}

} // namespace

NavMeshTriangulation NavMesh::CalculateTriangulation() {
    const NavMeshData* data = State().TryGet();
    return data ? data->triangulation : NavMeshTriangulation{};
}

bool NavMesh::SetTriangulation(NavMeshTriangulation triangulation) {
    const auto& indices = triangulation.indices;
    // No indices at all counts as sound, so an empty triangulation is accepted. A refused one
    // leaves the stored one in place.
    bool sound = indices.size() % 3 == 0;
    for (std::size_t i = 0; i < indices.size() && sound; ++i) {
        sound = indices[i] >= 0 && static_cast<std::size_t>(indices[i]) < triangulation.vertices.size();
    }
    if (!sound) {
        LogError("RENDER: nav mesh of " + std::to_string(triangulation.vertices.size()) + " vertices and " +
                 std::to_string(indices.size()) + " indices does not make whole triangles; refused");
        return false;
    }
    State().Get().triangulation = std::move(triangulation);
    return true;
}

void NavMesh::Clear() {
    if (NavMeshData* data = State().TryGet()) {
        data->triangulation = {};
    }
}

} // namespace engine

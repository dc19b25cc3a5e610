#include "engine/backend/window/draw_list.h"

namespace engine::window {

void FrameDrawList::Clear() {
    cameras.clear();
    batches.clear();
    texts.clear();
    ui.clear();
    lighting = Lighting{};
    viewOffset = glm::vec2(0.0f);
}

void BatchBuilder::Add(ResourceKey mesh, int materialId, const MeshSource& source, const Surface& surface,
                       const glm::mat4& model) {
    // Renderers of one pair that differ in casting shadows cannot share a batch.
    uint64_t pair = (static_cast<uint64_t>(static_cast<uint32_t>(mesh.id)) << 32) ^
                    (static_cast<uint64_t>(static_cast<uint32_t>(materialId)) << 1) ^
                    (surface.castsShadows ? 1u : 0u);
    auto [found, inserted] = _index.try_emplace(pair, _batches.size());
    if (inserted) {
        _batches.push_back(MeshBatch{mesh, source, surface, {}});
    }
    _batches[found->second].models.push_back(model);
}

} // namespace engine::window

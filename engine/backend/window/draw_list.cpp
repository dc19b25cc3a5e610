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

uint64_t BatchBuilder::PairKey(ResourceKey mesh, int materialId, bool castsShadows) {
    // Renderers of one pair that differ in casting shadows cannot share a batch.
    return (static_cast<uint64_t>(static_cast<uint32_t>(mesh.id)) << 32) ^
           (static_cast<uint64_t>(static_cast<uint32_t>(materialId)) << 1) ^ (castsShadows ? 1u : 0u);
}

} // namespace engine::window

// A headless world with the game's content registered, and helpers to measure what a template
// draws.
#pragma once

#include "content/register_resources.h"
#include "engine/backend/headless/headless_world.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/mesh_renderer.h"
#include "engine/services/resources.h"

#include <glm/glm.hpp>

#include <limits>
#include <string>

namespace content_testing {

struct ContentWorld {
    engine::HeadlessWorld world;
    ContentWorld() { skyline::content::RegisterContentResources(); }
};

// The box round every drawn vertex of a hierarchy, in the root's own space.
inline engine::Bounds DrawnBounds(const engine::GameObject& root) {
    engine::Bounds box{glm::vec3(std::numeric_limits<float>::max()),
                       glm::vec3(std::numeric_limits<float>::lowest())};
    const glm::mat4 toRoot = root.GetTransform()->WorldToLocalMatrix();
    for (const engine::MeshRenderer* renderer : root.GetComponentsInChildren<engine::MeshRenderer>(true)) {
        const glm::mat4 m = toRoot * renderer->GetTransform()->LocalToWorldMatrix();
        for (const glm::vec3& v : renderer->GetMesh()->Vertices()) {
            const glm::vec3 p(m * glm::vec4(v, 1.0f));
            box.min = glm::min(box.min, p);
            box.max = glm::max(box.max, p);
        }
    }
    return box;
}

inline engine::GameObject* Template(const std::string& path) {
    return engine::Resources::Load<engine::GameObject>(path);
}

} // namespace content_testing

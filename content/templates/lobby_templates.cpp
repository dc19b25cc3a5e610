#include "content/templates/lobby_templates.h"

#include "content/city_kit.h"
#include "content/kit/kit_cache.h"
#include "content/kit/model.h"
#include "content/themes/theme.h"
#include "engine/core/instantiate.h"
#include "engine/services/resources.h"
#include "game/lobby/stage_preview_item.h"

namespace skyline::content {
namespace {

// The stage still to be built: a building site on the block's plinth, a crane over a fenced lot,
// as the play scene's board stands before its city.
engine::GameObject* MakeSite(engine::Scene& store, engine::Transform* parent) {
    const auto plinth = SharedMaterial("lobby/site-plinth", Hex("CFC6B0"));
    const auto earth = SharedMaterial("lobby/site-earth", Hex("A88B6A"));
    Model ground("Site");
    ground.BevelBox(plinth, {0.0f, 0.15f, 0.0f}, {3.2f, 0.3f, 3.2f}, 0.08f);
    ground.Box(earth, {0.0f, 0.32f, 0.0f}, {2.6f, 0.04f, 2.6f});
    engine::GameObject* site = ground.Build(store, parent);
    const auto place = [&](const char* path, glm::vec3 at, float yaw) {
        if (const engine::GameObject* part = engine::Resources::Load<engine::GameObject>(path)) {
            engine::GameObject* copy = engine::Instantiate(*part, site->GetTransform());
            copy->GetTransform()->SetLocalPosition(at);
            copy->GetTransform()->SetLocalEulerAngles({0.0f, yaw, 0.0f});
        }
    };
    place(kCranePath, {0.8f, 0.34f, 0.8f}, 200.0f);
    // Fences along the two sides that face the lobby's camera, and one across the back.
    for (float x : {-0.65f, 0.65f}) {
        place(kFencePath, {x, 0.34f, -1.35f}, 0.0f);
        place(kFencePath, {x, 0.34f, 1.35f}, 0.0f);
    }
    for (float z : {-0.65f, 0.65f}) {
        place(kFencePath, {-1.35f, 0.34f, z}, 90.0f);
    }
    return site;
}

} // namespace

void RegisterLobbyTemplates() {
    engine::Scene& store = engine::Resources::TemplateStore();
    engine::GameObject* root = store.CreateGameObject("StagePreview");
    engine::GameObject* buildings = store.CreateGameObject("Buildings", root->GetTransform());
    auto* preview = root->AddComponent<StagePreviewItem>();
    preview->_buildingRoot = buildings->GetTransform();
    preview->_interval = 1.0f; // the board's own cell pitch: a miniature is the city as it was built
    preview->_lockObj = MakeSite(store, root->GetTransform());
    engine::Resources::Register(kPreviewTemplatePath, *root);
}

} // namespace skyline::content

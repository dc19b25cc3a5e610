/*
 * Builds the lobby's stage preview in the template store and registers it under
 * kPreviewTemplatePath. The root's StagePreviewItem is handed an empty child to hold the buildings
 * and a padlock model, both parented to the root.
 */
#include "content/templates/lobby_templates.h"

#include "content/kit/kit_cache.h"
#include "content/kit/model.h"
#include "content/themes/theme.h"
#include "engine/services/resources.h"
#include "game/lobby/stage_preview_item.h"

namespace skyline::content {
namespace {

// A chunky padlock: a plinth, the body with its keyhole, and the shackle as three bars.
engine::GameObject* MakeLock(engine::Scene& store, engine::Transform* parent) {
    const auto plinth = SharedMaterial("lobby/lock-plinth", Hex("CFC6B0"));
    const auto brass =
        SharedMaterial("lobby/lock-body", Look{.colour = Hex("E3B04B"), .emission = Hex("2A2008")});
    const auto steel = SharedMaterial("lobby/lock-shackle", Hex("9AA3AD"));
    const auto ink = SharedMaterial("lobby/lock-keyhole", Hex("2B2620"));
    Model lock("Lock");
    lock.BevelBox(plinth, {0.0f, 0.15f, 0.0f}, {3.2f, 0.3f, 3.2f}, 0.08f);
    lock.BevelBox(brass, {0.0f, 1.3f, 0.0f}, {1.8f, 1.6f, 0.8f}, 0.18f);
    lock.Cylinder(ink, {0.0f, 1.4f, -0.41f}, 0.16f, 0.04f);
    // The body's front face is at z -0.4 and this slot spans -0.43 to -0.39, so it stands 0.03
    // proud and doesn't flicker against the brass.
    lock.Box(ink, {0.0f, 1.1f, -0.41f}, {0.12f, 0.4f, 0.04f});
    // The uprights run from y 2.05 to 2.85; the body's top is at 2.1, so their feet sink in and
    // leave no gap.
    lock.Box(steel, {-0.6f, 2.45f, 0.0f}, {0.26f, 0.8f, 0.26f});
    lock.Box(steel, {0.6f, 2.45f, 0.0f}, {0.26f, 0.8f, 0.26f});
    // 1.46 is the 1.2 between the uprights' centres plus one bar's 0.26, so the ends finish flush.
    lock.Box(steel, {0.0f, 2.85f, 0.0f}, {1.46f, 0.26f, 0.26f});
    return lock.Build(store, parent);
}

} // namespace

void RegisterLobbyTemplates() {
    engine::Scene& store = engine::Resources::TemplateStore();
    engine::GameObject* root = store.CreateGameObject("StagePreview");
    engine::GameObject* buildings = store.CreateGameObject("Buildings", root->GetTransform());
    auto* preview = root->AddComponent<StagePreviewItem>();
    preview->_buildingRoot = buildings->GetTransform();
    preview->_interval = 1.0f; // the board's own cell pitch: a miniature is the city as it was built
    preview->_lockObj = MakeLock(store, root->GetTransform());
    engine::Resources::Register(kPreviewTemplatePath, *root);
}

} // namespace skyline::content

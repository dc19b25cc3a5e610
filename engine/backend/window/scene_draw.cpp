/*
 * Turns the loaded scenes into one FrameDrawList per call. Cameras go in first, then a single walk
 * over the objects sorts their components into lists that the mesh, sun and text steps read, and
 * the UI is added last. Mesh geometry is not copied along the way: each batch carries a callback
 * that reads the mesh when called, so a mesh has to stay alive until then.
 */
#include "engine/backend/window/scene_draw.h"

#include "engine/backend/window/canvas_draw.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/text_mesh.h"
#include "engine/render/texture.h"

#include <vector>

namespace engine::window {

MeshData MeshDataOf(const Mesh& mesh) {
    return MeshData{mesh.Vertices(), mesh.Normals(), mesh.Uvs(), mesh.Triangles()};
}

namespace {

// Shadow casting comes from the renderer, not the material, so it is passed in. A material without
// the emission property leaves the surface's default emission in place.
Surface SurfaceOf(const Material& material, bool castsShadows) {
    Surface surface;
    surface.colour = material.Color();
    if (material.HasProperty(Material::kEmissionColor)) {
        surface.emission = glm::vec3(material.GetColor(Material::kEmissionColor));
    }
    surface.texture = TextureOf(material.MainTexture());
    surface.unlit = material.Unlit();
    surface.transparent = material.Transparent();
    surface.overlay = material.Overlay();
    surface.castsShadows = castsShadows;
    return surface;
}

ClearMode ClearOf(CameraClearFlags flags) {
    switch (flags) {
    case CameraClearFlags::Depth:
        return ClearMode::DepthOnly;
    case CameraClearFlags::Nothing:
        return ClearMode::Nothing;
    // Leaves the switch for the shared return, so a value outside the enumerators also clears both
    // colour and depth.
    case CameraClearFlags::SolidColor:
        break;
    }
    return ClearMode::ColourAndDepth;
}

void AddCameras(FrameDrawList& frame) {
    // The order of AllCameras() is kept, and the renderer draws passes in list order: where two
    // viewports overlap, the later camera lands on top.
    for (const Camera* camera : Camera::AllCameras()) {
        const Rect& viewport = camera->Viewport();
        frame.cameras.push_back(CameraPass{camera->WorldToCameraMatrix(),
                                           camera->ProjectionMatrix(),
                                           {viewport.x, viewport.y, viewport.width, viewport.height},
                                           ClearOf(camera->ClearFlags()),
                                           camera->BackgroundColor(),
                                           camera->DrawsShadows()});
    }
}

// What the frame draws from the running scenes' active objects, in scene order. Gathered in one walk:
// the walk passes every object, active or not, so it is taken once per frame, not once per kind.
struct SceneParts {
    // Borrowed pointers into live components: nothing may destroy an object between the gathering
    // and the last step that reads these lists.
    std::vector<const MeshRenderer*> renderers;
    std::vector<const Light*> lights;
    std::vector<const TextMesh*> texts;
};

SceneParts GatherSceneParts() {
    SceneParts parts;
    for (Scene* scene : Runtime::Current().Scenes().LoadedScenes()) {
        scene->ForEachObject([&parts](const GameObject& go) {
            // Both paths return true to keep the walk going: an inactive object is passed over, it
            // does not end the search.
            if (!go.ActiveInHierarchy()) {
                return true;
            }
            for (const auto& component : go.Components()) {
                const Component* c = component.get();
                // A component lands in one list at most, by the first cast that fits. Whether it
                // is enabled is not asked here; the steps that read the lists test that
                // themselves.
                if (auto* renderer = dynamic_cast<const MeshRenderer*>(c)) {
                    parts.renderers.push_back(renderer);
                } else if (auto* light = dynamic_cast<const Light*>(c)) {
                    parts.lights.push_back(light);
                } else if (auto* text = dynamic_cast<const TextMesh*>(c)) {
                    parts.texts.push_back(text);
                }
            }
            return true;
        });
    }
    return parts;
}

void AddMeshes(FrameDrawList& frame, const SceneParts& parts) {
    BatchBuilder batches(frame.batches);
    for (const MeshRenderer* renderer : parts.renderers) {
        // Has to come before the dereferences below, which count on Draws() being false for a
        // renderer that lacks a mesh or material.
        if (!renderer->Draws()) {
            continue;
        }
        const Mesh* mesh = renderer->GetMesh().get();
        const Material& material = *renderer->GetMaterial();
        // The revision is part of the key, so an edited mesh no longer matches its old data: mesh
        // 7 going from revision 2 to 3 gives a different key under the same id.
        ResourceKey key{mesh->Id(), mesh->Revision()};
        bool casts = renderer->CastShadows();
        // Renderers share a batch when mesh key, material and shadow casting all agree. Three with
        // the same mesh and material, one of them not casting, give two batches. The inner lambda
        // outlives this loop, so it holds the mesh pointer by value.
        batches.Add(
            key, material.GetInstanceID(), casts, renderer->GetTransform()->LocalToWorldMatrix(), [&] {
                return MeshBatch{key, [mesh] { return MeshDataOf(*mesh); }, SurfaceOf(material, casts), {}};
            });
    }
}

void AddSun(FrameDrawList& frame, const SceneParts& parts) {
    for (const Light* light : parts.lights) {
        // A disabled light is passed over and the next one tried. With none enabled, sun and
        // ambient both stay as Clear() left them, since the ambient colours come from the same
        // light.
        if (light->IsActiveAndEnabled()) {
            frame.lighting.hasSun = true;
            frame.lighting.sun = DirectionalLight{light->Direction(), light->Color(), light->Intensity(),
                                                  light->ShadowStrength()};
            frame.lighting.ambientSky = light->AmbientSky();
            frame.lighting.ambientGround = light->AmbientGround();
            return; // one sun: the first in scene order
        }
    }
}

void AddTexts(FrameDrawList& frame, const SceneParts& parts) {
    for (const TextMesh* text : parts.texts) {
        if (text->IsActiveAndEnabled() && !text->Text().empty()) {
            frame.texts.push_back(WorldText{text->Text(), text->GetTransform()->LocalToWorldMatrix(),
                                            text->CharacterSize(), text->Color(),
                                            AnchorFractions(text->Anchor()), text->Overlay()});
        }
    }
}

} // namespace

void BuildSceneDrawList(FrameDrawList& frame) {
    // Must run first: the steps below append to the lists, and none of them sets hasSun back to
    // false.
    frame.Clear();
    AddCameras(frame);
    const SceneParts parts = GatherSceneParts();
    AddMeshes(frame, parts);
    AddSun(frame, parts);
    AddTexts(frame, parts);
    AddCanvasDraws(frame.ui);
}

} // namespace engine::window

#include "engine/backend/window/scene_draw.h"

#include "engine/backend/window/canvas_draw.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/text_mesh.h"
#include "engine/render/texture.h"

namespace engine::window {

MeshData MeshDataOf(const Mesh& mesh) {
    return MeshData{mesh.Vertices(), mesh.Normals(), mesh.Uvs(), mesh.Triangles()};
}

namespace {

Surface SurfaceOf(const Material& material, bool castsShadows) {
    Surface surface;
    surface.colour = material.Color();
    if (material.HasProperty(Material::kEmissionColor)) {
        surface.emission = glm::vec3(material.GetColor(Material::kEmissionColor));
    }
    surface.texture = TextureOf(material.MainTexture());
    surface.unlit = material.Unlit();
    surface.transparent = material.Transparent();
    surface.castsShadows = castsShadows;
    return surface;
}

ClearMode ClearOf(CameraClearFlags flags) {
    switch (flags) {
    case CameraClearFlags::Depth:
        return ClearMode::DepthOnly;
    case CameraClearFlags::Nothing:
        return ClearMode::Nothing;
    case CameraClearFlags::SolidColor:
        break;
    }
    return ClearMode::ColourAndDepth;
}

void AddCameras(FrameDrawList& frame) {
    for (const Camera* camera : Camera::AllCameras()) {
        const Rect& viewport = camera->Viewport();
        frame.cameras.push_back(CameraPass{camera->WorldToCameraMatrix(),
                                           camera->ProjectionMatrix(),
                                           {viewport.x, viewport.y, viewport.width, viewport.height},
                                           ClearOf(camera->ClearFlags()),
                                           camera->BackgroundColor()});
    }
}

void AddMeshes(FrameDrawList& frame) {
    BatchBuilder batches(frame.batches);
    for (const MeshRenderer* renderer : FindObjectsOfType<MeshRenderer>()) {
        if (!renderer->Draws()) {
            continue;
        }
        const Mesh* mesh = renderer->GetMesh().get();
        const Material& material = *renderer->GetMaterial();
        ResourceKey key{mesh->Id(), mesh->Revision()};
        bool casts = renderer->CastShadows();
        batches.Add(
            key, material.GetInstanceID(), casts, renderer->GetTransform()->LocalToWorldMatrix(), [&] {
                return MeshBatch{key, [mesh] { return MeshDataOf(*mesh); }, SurfaceOf(material, casts), {}};
            });
    }
}

void AddSun(FrameDrawList& frame) {
    for (const Light* light : FindObjectsOfType<Light>()) {
        if (light->IsActiveAndEnabled()) {
            frame.lighting.hasSun = true;
            frame.lighting.sun = DirectionalLight{light->Direction(), light->Color(), light->Intensity(),
                                                  light->ShadowStrength()};
            return; // one sun: the first in scene order
        }
    }
}

void AddTexts(FrameDrawList& frame) {
    for (const TextMesh* text : FindObjectsOfType<TextMesh>()) {
        if (text->IsActiveAndEnabled() && !text->Text().empty()) {
            frame.texts.push_back(WorldText{text->Text(), text->GetTransform()->LocalToWorldMatrix(),
                                            text->CharacterSize(), text->Color(),
                                            AnchorFractions(text->Anchor())});
        }
    }
}

} // namespace

void BuildSceneDrawList(FrameDrawList& frame) {
    frame.Clear();
    AddCameras(frame);
    AddMeshes(frame);
    AddSun(frame);
    AddTexts(frame);
    AddCanvasDraws(frame.ui);
}

} // namespace engine::window

/*
 * Draws a frame's draw list with OpenGL, in the order BeginFrame, Draw, EndFrame, Present. Draw
 * turns the batches into _prepared, refreshes the shadow map, then draws each camera and last the
 * UI into _target. The shadow pass and each camera collect their matrices into the same
 * _instances, whose ranges are indexed like _prepared, so a pass must finish with its ranges
 * before the next one collects. DrawCamera fills _camera, which the surface and world text steps
 * read.
 */
#include "engine/backend/window/renderer.h"

#include "engine/backend/window/shader_sources.h"
#include "engine/core/log.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace engine::window {
namespace {

// Meshes and textures not drawn for this many frames are freed (a few seconds at 60 frames).
constexpr uint64_t kEvictAfterFrames = 300;
// World text is rasterised at this size and scaled, so it stays smooth close up.
constexpr int kWorldTextPixels = 64;
// Unit 0 holds the surface's own texture.
constexpr GLint kShadowUnit = 1;

// Rounds the edges, not the size, so neighbouring viewports meet without a gap: two halves of a
// 101 pixel width become 0 to 51 and 51 to 101. A negative size becomes 0, which DrawCamera skips.
glm::ivec4 ViewportPixels(const glm::vec4& viewport, glm::ivec2 size) {
    glm::vec2 s(size);
    glm::ivec2 min(glm::round(glm::vec2(viewport.x, viewport.y) * s));
    glm::ivec2 max(glm::round(glm::vec2(viewport.x + viewport.z, viewport.y + viewport.w) * s));
    return {min.x, min.y, std::max(max.x - min.x, 0), std::max(max.y - min.y, 0)};
}

GLenum Flipped(GLenum frontFace) { return frontFace == GL_CCW ? GL_CW : GL_CCW; }

// A rectangle of the xy plane carried by a matrix, as a quad with its corners counter-clockwise.
void AddRect(QuadBatch& quads, GLuint texture, const glm::mat4& toWorld, glm::vec2 min, glm::vec2 max,
             glm::vec2 uvMin, glm::vec2 uvMax, const glm::vec4& colour) {
    // In the order QuadBatch::Add expects, starting at the bottom-left.
    const glm::vec3 corners[4] = {glm::vec3(toWorld * glm::vec4(min.x, min.y, 0, 1)),
                                  glm::vec3(toWorld * glm::vec4(max.x, min.y, 0, 1)),
                                  glm::vec3(toWorld * glm::vec4(max.x, max.y, 0, 1)),
                                  glm::vec3(toWorld * glm::vec4(min.x, max.y, 0, 1))};
    quads.Add(texture, corners, uvMin, uvMax, colour);
}

} // namespace

bool Renderer::Create(glm::ivec2 frameSize, const std::string& fontPath) {
    bool ok = _target.Resize(frameSize);
    // Create stands before ok so that it runs even when the target failed. The font does not count
    // towards the result: without it, text is skipped.
    ok = _quads.Create() && ok;
    _instances.Create();
    _font.Load(fontPath);
    return ok;
}

// Mesh programs are compiled when a frame first draws with them, once: a software renderer spends
// tens of milliseconds on each, and the first screen (the boot scene's UI) needs none of them.
GlProgram* Renderer::SurfaceProgram(const shaders::SurfaceShader& shader) {
    const int variant = shader.Index();
    GlProgram& program = _surfaces[variant];
    if (!_surfaceBuilt[variant]) {
        // Set before the build, so a variant that fails is not compiled and logged again for each
        // batch; callers get nullptr from then on.
        _surfaceBuilt[variant] = true;
        if (program.Build("surface " + std::to_string(variant), shaders::SurfaceVertexSource(shader).c_str(),
                          shaders::SurfaceFragmentSource(shader).c_str())) {
            // What never changes: the texture units.
            program.Use();
            // Samplers take the number of a texture unit, not a texture name.
            program.Set("u_texture", 0);
            if (shader.shadowed) {
                program.Set("u_shadowMap", kShadowUnit);
            }
        }
    }
    return program.Valid() ? &program : nullptr;
}

// Made for the first frame with a sun that casts shadows: the first screen has none, and the map is
// a large buffer.
bool Renderer::ShadowMapMade() {
    // One attempt, whatever comes of it; after a failure each frame goes on without shadows.
    if (!_shadowMapTried) {
        _shadowMapTried = true;
        _shadowMap.Create();
    }
    return _shadowMap.Valid();
}

GlProgram* Renderer::DepthProgram() {
    if (!_depthBuilt) {
        _depthBuilt = true;
        _depth.Build("shadow depth", shaders::kDepthVertex, shaders::kDepthFragment);
    }
    return _depth.Valid() ? &_depth : nullptr;
}

void Renderer::BeginFrame(glm::ivec2 size) {
    // Advanced before anything is fetched, so the caches stamp what this frame uses with the new
    // number.
    ++_frame;
    _stats = RenderStats{};
    _target.Resize(size);
    _target.BindForDrawing();
    // A scissor rectangle would also limit the clear at the start of Draw.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, _target.Size().x, _target.Size().y);
}

void Renderer::Draw(const FrameDrawList& frame) {
    // Pixels no camera covers stay black; a first camera that clears the whole frame does it anyway.
    bool firstClearsAll = !frame.cameras.empty() && frame.cameras[0].clear == ClearMode::ColourAndDepth &&
                          frame.cameras[0].viewport == glm::vec4(0.0f, 0.0f, 1.0f, 1.0f);
    if (!firstClearsAll) {
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        // glClear leaves the depth buffer alone while depth writes are off.
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    Prepare(frame);
    // Must follow Prepare, whose batches it reads, and precede the cameras, which sample the map.
    DrawShadows(frame.lighting);
    for (const CameraPass& camera : frame.cameras) {
        DrawCamera(frame, camera);
    }
    DrawUi(frame.ui);
    // Leave the frame bound, full size and in a plain state, for the overlay drawn after us.
    _target.BindForDrawing();
    glViewport(0, 0, _target.Size().x, _target.Size().y);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    // With no vertex array bound, a later element buffer binding cannot replace the one stored in
    // a mesh.
    glBindVertexArray(0);
}

void Renderer::EndFrame() {
    // The meshes in _prepared were stamped with this frame's number, so their age is 0 and they
    // stay.
    _meshes.Evict(_frame, kEvictAfterFrames);
    _textures.Evict(_frame, kEvictAfterFrames);
}

void Renderer::Present(glm::ivec2 windowSize) { _target.Present(windowSize); }

// ---------------------------------------------------------------------------------------------
// Batches

void Renderer::Prepare(const FrameDrawList& frame) {
    // The entries point into the frame's batches and the mesh cache, so the draw list must outlive
    // the drawing. Skipped batches leave no gap: an index here is not an index into frame.batches.
    _prepared.clear();
    for (const MeshBatch& batch : frame.batches) {
        // Left out before the cache is asked, so a mesh without instances is not uploaded, and it
        // ages towards eviction.
        if (batch.models.empty()) {
            continue;
        }
        const GpuMesh* mesh = _meshes.Get(batch.mesh, batch.source, _frame);
        if (mesh == nullptr) {
            continue;
        }
        // A sphere around the bounding box: a box from (0, 0, 0) to (2, 2, 1) has its centre at
        // (1, 1, 0.5) and radius 1.5.
        glm::vec3 centre = (mesh->boundsMin + mesh->boundsMax) * 0.5f;
        _prepared.push_back({mesh, &batch, _textures.Get(batch.surface.texture, _frame), centre,
                             glm::length(mesh->boundsMax - centre)});
    }
}

void Renderer::DrawCulled(const PreparedBatch& batch, const InstanceRange& range) {
    // Mirrored instances stand last in the range: with 5 instances, 2 of them mirrored, the first
    // call draws 0 to 2 and the second starts at index 3 with the opposite winding.
    GLsizei plain = range.count - range.mirrored;
    if (plain > 0) {
        glFrontFace(_frontFace);
        // OpenGL 3.3 has no base instance for draws, so the start is chosen by moving the
        // attribute pointers.
        _instances.Bind(batch, range, 0);
        glDrawElementsInstanced(GL_TRIANGLES, batch.mesh->indexCount, GL_UNSIGNED_INT, nullptr, plain);
        ++_stats.meshDrawCalls;
    }
    if (range.mirrored > 0) {
        glFrontFace(Flipped(_frontFace));
        _instances.Bind(batch, range, plain);
        glDrawElementsInstanced(GL_TRIANGLES, batch.mesh->indexCount, GL_UNSIGNED_INT, nullptr,
                                range.mirrored);
        ++_stats.meshDrawCalls;
    }
    _stats.instances += range.count;
}

// ---------------------------------------------------------------------------------------------
// Shadows

bool Renderer::ShadowCastersUnchanged(const glm::vec3& direction) {
    // Compares the casters just collected with those in the map. Batches without casters are left
    // out, so their coming and going does not force a redraw.
    std::vector<ResourceKey> meshes;
    for (size_t b = 0; b < _prepared.size(); ++b) {
        if (_instances.Range(b).count > 0) {
            meshes.push_back(_prepared[b].batch->mesh);
        }
    }
    // An exact comparison: the smallest change to the direction or to one matrix counts.
    bool same = _shadowContent.valid && _shadowContent.direction == direction &&
                _shadowContent.meshes == meshes && _shadowContent.models == _instances.Models();
    if (!same) {
        // Recorded before the map is drawn, so a caller that gets false has to draw it in the same
        // pass.
        _shadowContent = {true, direction, std::move(meshes), _instances.Models()};
    }
    return same;
}

void Renderer::DrawShadows(const Lighting& lighting) {
    _shadowsDrawn = false;
    // ShadowMapMade comes last because it creates the map: frames without a sun or with no shadow
    // strength do not pay for it.
    if (!lighting.hasSun || lighting.sun.shadowStrength <= 0.0f || !ShadowMapMade()) {
        return;
    }
    // No frustum, since a caster outside a camera's view can still throw its shadow into it, and
    // one map serves all cameras.
    _instances.Collect(
        _prepared,
        [](const PreparedBatch& b) { return b.batch->surface.castsShadows && !b.batch->surface.Blended(); },
        nullptr);
    // Without casters the depth program is not even compiled, and the cameras use the unshadowed
    // variants.
    GlProgram* depth = _instances.Models().empty() ? nullptr : DepthProgram();
    if (depth == nullptr) {
        return;
    }
    // Holds for a reused map too: its depths and _lightViewProjection are both still those of the
    // last redraw.
    _shadowsDrawn = true;
    if (ShadowCastersUnchanged(lighting.sun.direction)) {
        _stats.shadowMapReused = true;
        return;
    }
    Bounds scene;
    for (size_t b = 0; b < _prepared.size(); ++b) {
        const InstanceRange& range = _instances.Range(b);
        for (GLsizei i = 0; i < range.count; ++i) {
            // Each caster's box is added under its own matrix, so Begin gets the extent of all of
            // them.
            scene.Add(_prepared[b].mesh->boundsMin, _prepared[b].mesh->boundsMax, _instances.Model(range, i));
        }
    }
    _lightViewProjection = _shadowMap.Begin(lighting.sun.direction, scene);
    _instances.Upload();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    // With culling off the winding does not matter, so mirrored instances go in the same call as
    // the rest.
    glDisable(GL_CULL_FACE);
    // Pushing depths back a little keeps lit faces from shadowing themselves.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2.0f);
    depth->Use();
    depth->Set("u_lightViewProjection", _lightViewProjection);
    for (size_t b = 0; b < _prepared.size(); ++b) {
        const InstanceRange& range = _instances.Range(b);
        if (range.count > 0) {
            _instances.Bind(_prepared[b], range, 0);
            glDrawElementsInstanced(GL_TRIANGLES, _prepared[b].mesh->indexCount, GL_UNSIGNED_INT, nullptr,
                                    range.count);
            ++_stats.shadowDrawCalls;
        }
    }
    // Left on, it would shift the depths of the cameras' surfaces as well.
    glDisable(GL_POLYGON_OFFSET_FILL);
}

// ---------------------------------------------------------------------------------------------
// Cameras

bool Renderer::UseSurface(const PreparedBatch& batch) {
    const Surface& surface = batch.batch->surface;
    // Whether there is a texture, lighting, shadows and flat faces picks the variant. The shadow
    // flag comes from _camera, so DrawCamera must have filled that first.
    shaders::SurfaceShader shader{surface.texture.key.id != 0, !surface.unlit, _camera.shadowed,
                                  batch.mesh->flatFaces};
    GlProgram* found = SurfaceProgram(shader);
    if (found == nullptr) {
        return false;
    }
    GlProgram& program = *found;
    program.Use();
    // Each program takes the camera's uniforms once per camera, when it is first used.
    if (_cameraOfProgram[shader.Index()] != _cameraSerial) {
        // A program keeps its uniforms between uses, so they are sent again just when the serial
        // has moved on, which it does for each camera drawn in each frame.
        _cameraOfProgram[shader.Index()] = _cameraSerial;
        program.Set("u_viewProjection", _camera.viewProjection);
        program.Set("u_cameraPosition", _camera.eye);
        program.Set("u_orthographic", _camera.orthographic ? 1 : 0);
        program.Set("u_cameraForward", _camera.forward);
        program.Set("u_toLight", _camera.toLight);
        program.Set("u_lightColour", _camera.lightColour);
        program.Set("u_ambientSky", _camera.ambientSky);
        program.Set("u_ambientGround", _camera.ambientGround);
        if (shader.shadowed) {
            program.Set("u_lightViewProjection", _lightViewProjection);
            program.Set("u_shadowStrength", _camera.shadowStrength);
        }
    }
    // Differ from batch to batch, so they are set on each call.
    program.Set("u_colour", surface.colour);
    program.Set("u_emission", surface.emission);
    // DrawCamera leaves the shadow unit active; without this the bind would replace the shadow
    // map.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, batch.texture);
    return true;
}

void Renderer::DrawCamera(const FrameDrawList& frame, const CameraPass& camera) {
    glm::ivec4 viewport = ViewportPixels(camera.viewport, _target.Size());
    // Also keeps the division by the viewport size below from dividing by zero.
    if (viewport.z <= 0 || viewport.w <= 0) {
        return;
    }
    _target.BindForDrawing();
    glViewport(viewport.x, viewport.y, viewport.z, viewport.w);
    glScissor(viewport.x, viewport.y, viewport.z, viewport.w);
    // glClear ignores the viewport but obeys the scissor, which keeps the clears inside this
    // camera's rectangle.
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    if (camera.clear == ClearMode::ColourAndDepth) {
        glClearColor(camera.background.r, camera.background.g, camera.background.b, camera.background.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (camera.clear == ClearMode::DepthOnly) {
        glClear(GL_DEPTH_BUFFER_BIT);
    }

    const Lighting& lighting = frame.lighting;
    glm::vec3 toLight = -lighting.sun.direction;
    ++_cameraSerial;
    // The view offset moves the picture inside the viewport, which is still cleared whole.
    glm::vec2 shift = 2.0f * frame.viewOffset / glm::vec2(viewport.z, viewport.w);
    // Applied after the projection, where the viewport spans 2 units: an offset of 10 pixels in a
    // 200 pixel viewport gives 2 * 10 / 200 = 0.1, at any depth.
    _camera.viewProjection =
        glm::translate(glm::mat4(1.0f), glm::vec3(shift, 0.0f)) * camera.projection * camera.view;
    glm::mat4 cameraToWorld = glm::inverse(camera.view);
    // The last column of the inverse view is the camera's position in the world.
    _camera.eye = glm::vec3(cameraToWorld[3]);
    // An orthographic projection keeps w at 1; its view rays are all parallel to the forward axis.
    _camera.orthographic = camera.projection[3][3] == 1.0f;
    // The camera looks down its own -z; w = 0 leaves the translation out.
    _camera.forward = glm::normalize(glm::vec3(cameraToWorld * glm::vec4(0, 0, -1, 0)));
    // A zero direction cannot be normalised, so it falls back to light from straight above.
    _camera.toLight = glm::length(toLight) > 0.0f ? glm::normalize(toLight) : glm::vec3(0, 1, 0);
    _camera.lightColour = lighting.hasSun ? lighting.sun.colour * lighting.sun.intensity : glm::vec3(0.0f);
    _camera.ambientSky = lighting.ambientSky;
    _camera.ambientGround = lighting.ambientGround;
    // Asks for both, as the map may hold nothing for this frame even when the camera wants
    // shadows.
    _camera.shadowed = _shadowsDrawn && camera.shadows;
    _camera.shadowStrength = lighting.sun.shadowStrength;
    const glm::mat4& viewProjection = _camera.viewProjection;
    const glm::vec3& eye = _camera.eye;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Triangles face outwards counter-clockwise (the mesh cache sees to it); a view or projection
    // that mirrors the picture turns that into clockwise on screen. Standard ones have a negative
    // determinant because the projection flips z.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Covers the camera alone; instances that mirror are handled on top of it, by flipping this
    // value when they are drawn.
    _frontFace =
        glm::determinant(glm::mat3(camera.projection) * glm::mat3(camera.view)) > 0.0f ? GL_CW : GL_CCW;
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, _shadowMap.Texture());

    // Built from the shifted matrix, so culling matches the picture as it is moved by the view
    // offset.
    Frustum frustum(viewProjection);
    // Replaces the shadow pass's ranges. Overlay surfaces are collected too, so this one upload
    // serves both DrawSurfaces calls.
    _instances.Collect(
        _prepared, [](const PreparedBatch&) { return true; }, &frustum);
    _instances.Upload();
    DrawSurfaces(false, eye);
    DrawWorldText(frame.texts, false);
    // Overlays go over the picture so far: its depths no longer hide them, theirs still order them.
    const bool anyOverlay =
        std::any_of(_prepared.begin(), _prepared.end(),
                    [](const PreparedBatch& batch) { return batch.batch->surface.overlay; }) ||
        std::any_of(frame.texts.begin(), frame.texts.end(),
                    [](const WorldText& text) { return text.overlay; });
    if (anyOverlay) {
        // DrawSurfaces leaves depth writes off, and the clear would then do nothing. The scissor
        // still limits it to this viewport.
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        DrawSurfaces(true, eye);
        DrawWorldText(frame.texts, true);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_SCISSOR_TEST);
}

void Renderer::DrawSurfaces(bool overlay, const glm::vec3& eye) {
    // Set on each call, because the previous one ended with culling and depth writes off and
    // blending on.
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    for (size_t b = 0; b < _prepared.size(); ++b) {
        const PreparedBatch& batch = _prepared[b];
        // UseSurface stands last as it switches programs and binds textures, which is wasted on a
        // batch with nothing to draw.
        if (batch.batch->surface.overlay == overlay && !batch.batch->surface.Blended() &&
            _instances.Range(b).count > 0 && UseSurface(batch)) {
            DrawCulled(batch, _instances.Range(b));
        }
    }

    // Blended instances one by one, farthest first, so what is behind shows through.
    struct Far {
        // Batch and index lead back to the matrix in _instances, so nothing may be collected until
        // these are drawn.
        float distance;
        size_t batch;
        GLsizei index;
    };
    std::vector<Far> blended;
    for (size_t b = 0; b < _prepared.size(); ++b) {
        const InstanceRange& range = _instances.Range(b);
        if (_prepared[b].batch->surface.overlay == overlay && _prepared[b].batch->surface.Blended()) {
            for (GLsizei i = 0; i < range.count; ++i) {
                // This is the instance's origin, not the middle of its mesh; the order follows its
                // distance from the eye.
                glm::vec3 centre(_instances.Model(range, i)[3]);
                blended.push_back({glm::length(centre - eye), b, i});
            }
        }
    }
    // Stable, so instances at equal distance keep their batch order and do not flicker from frame
    // to frame.
    std::stable_sort(blended.begin(), blended.end(),
                     [](const Far& a, const Far& b) { return a.distance > b.distance; });
    glEnable(GL_BLEND);
    // Alpha has factors of its own so that an opaque target stays opaque: 0.5 over 1 gives 0.5 +
    // 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Depths are still tested, so opaque surfaces hide these, but blended ones do not cut each
    // other out.
    glDepthMask(GL_FALSE);
    for (const Far& far : blended) {
        const PreparedBatch& batch = _prepared[far.batch];
        const InstanceRange& range = _instances.Range(far.batch);
        // Called for each instance, because the distance order can alternate between batches.
        if (!UseSurface(batch)) {
            continue;
        }
        // With 5 instances, 2 of them mirrored, indices 3 and 4 mirror.
        bool mirrors = far.index >= range.count - range.mirrored;
        glFrontFace(mirrors ? Flipped(_frontFace) : _frontFace);
        _instances.Bind(batch, range, far.index);
        glDrawElementsInstanced(GL_TRIANGLES, batch.mesh->indexCount, GL_UNSIGNED_INT, nullptr, 1);
        ++_stats.meshDrawCalls;
        ++_stats.instances;
    }
    // World text comes next, and its quads may face away from the camera or be mirrored by their
    // matrix.
    glDisable(GL_CULL_FACE);
}

void Renderer::DrawWorldText(const std::vector<WorldText>& texts, bool overlay) {
    if (texts.empty() || !_font.Loaded()) {
        return;
    }
    const glm::vec3& eye = _camera.eye;
    std::vector<const WorldText*> order;
    for (const WorldText& text : texts) {
        if (text.overlay == overlay) {
            order.push_back(&text);
        }
    }
    if (order.empty()) {
        return;
    }
    // Farthest first like the blended surfaces, as glyph edges blend with what is already there.
    std::stable_sort(order.begin(), order.end(), [&](const WorldText* a, const WorldText* b) {
        return glm::length(glm::vec3(a->model[3]) - eye) > glm::length(glm::vec3(b->model[3]) - eye);
    });
    for (const WorldText* text : order) {
        // A width of 0 without wrapping: lines break just where the text itself does.
        TextLayout layout = _font.Layout(text->text, kWorldTextPixels, 0.0f, false, text->anchor.x);
        if (layout.glyphs.empty() || layout.lineHeight <= 0.0f) {
            continue;
        }
        // World units per raster pixel: a line height of 0.5 over a laid out line of 80 pixels
        // gives 0.00625.
        float scale = text->lineHeight / layout.lineHeight;
        // The layout runs from 0 at its top down to -size.y. For 200 x 80 pixels, anchor (0.5,
        // 0.5) gives (100, -40), the middle, and (0, 0) the bottom-left corner.
        glm::vec2 origin(text->anchor.x * layout.size.x, -layout.size.y + text->anchor.y * layout.size.y);
        for (const GlyphQuad& g : layout.glyphs) {
            // The v ends are swapped because the quad starts at its bottom edge, while a glyph's
            // uvMin is at its top.
            AddRect(_quads, layout.atlas, text->model, (g.min - origin) * scale, (g.max - origin) * scale,
                    {g.uvMin.x, g.uvMax.y}, {g.uvMax.x, g.uvMin.y}, text->colour);
        }
    }
    // All texts go out together, under the same shifted matrix as the surfaces.
    _stats.quadDrawCalls += _quads.Flush(_camera.viewProjection);
}

// ---------------------------------------------------------------------------------------------
// UI: screen pixels, bottom-left origin, drawn over every camera in command order.

void Renderer::DrawUi(const std::vector<UiCommand>& ui) {
    if (ui.empty()) {
        return;
    }
    // Bound again because the shadow pass draws into its own map, and there may have been no
    // camera to draw since.
    _target.BindForDrawing();
    glm::vec2 size(_target.Size());
    glViewport(0, 0, _target.Size().x, _target.Size().y);
    glDisable(GL_SCISSOR_TEST);
    // Without depths, later commands cover earlier ones; the batch keeps the order in which quads
    // are added.
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    for (const UiCommand& command : ui) {
        if (const auto* image = std::get_if<UiImage>(&command)) {
            // The image's uv holds the minimum corner in x and y and the maximum in z and w.
            AddRect(_quads, _textures.Get(image->texture, _frame), image->toScreen, image->min, image->max,
                    {image->uv.x, image->uv.y}, {image->uv.z, image->uv.w}, image->colour);
        } else {
            AddUiText(std::get<UiText>(command));
        }
    }
    // One unit is one pixel, with the origin at the bottom-left.
    glm::mat4 projection = glm::ortho(0.0f, size.x, 0.0f, size.y, -1.0f, 1.0f);
    _stats.quadDrawCalls += _quads.Flush(projection);
    glDepthMask(GL_TRUE);
}

void Renderer::AddUiText(const UiText& text) {
    if (!_font.Loaded() || text.text.empty()) {
        return;
    }
    // Rasterise at the size the text has on screen, so scaled canvases stay crisp.
    float screenScale = glm::length(glm::vec3(text.toScreen[0]));
    // A canvas scaled to nothing shows no text, and the division below needs a scale above 0.
    if (screenScale <= 0.0f) {
        return;
    }
    // A font size of 20 at scale 1.5 is rasterised at 30 pixels; at least 1 keeps tiny text from
    // asking for size 0.
    int pixels = std::max(1, static_cast<int>(std::lround(text.fontSize * screenScale)));
    float toLocal = 1.0f / screenScale;
    glm::vec2 boxSize = text.max - text.min;
    // The layout measures in raster pixels, so the box width is scaled up to match, and toLocal
    // brings the results back before toScreen scales them again.
    TextLayout layout = _font.Layout(text.text, pixels, boxSize.x * screenScale, text.wrap, text.align.x);
    float blockHeight = layout.size.y * toLocal;
    // The block's top edge: at the box's top, centred, or resting on its bottom.
    float top = text.max.y - (boxSize.y - blockHeight) * (1.0f - text.align.y);
    // With the box top at 100, a box height of 50 and a block height of 20, align.y of 1, 0.5 and
    // 0 put the top at 100, 85 and 70. Across, each glyph starts from the box's left edge, as
    // Layout was already given align.x.
    for (const GlyphQuad& g : layout.glyphs) {
        glm::vec2 corner(text.min.x, top);
        AddRect(_quads, layout.atlas, text.toScreen, corner + g.min * toLocal, corner + g.max * toLocal,
                {g.uvMin.x, g.uvMax.y}, {g.uvMax.x, g.uvMin.y}, text.colour);
    }
}

} // namespace engine::window

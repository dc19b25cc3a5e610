// The OpenGL renderer: draws a FrameDrawList into its own framebuffers. One frame is
//   BeginFrame -> Draw -> (the overlay draws into the bound target) -> EndFrame -> Present,
// with ReadPixels between EndFrame and the next BeginFrame for screenshots.
// Passes: the sun's shadow map, then per camera (in list order) clear, opaque meshes, blended
// meshes and world text back to front, then the same for the overlay surfaces and texts over a
// fresh depth buffer; then the UI over everything. Each (mesh, material) batch
// is one instanced draw call per pass (two when some of its instances mirror). Instances outside a
// camera's frustum are left out of its pass, and the shadow map is drawn again only when a caster
// or the sun moved: a still scene costs one pass per camera.
#pragma once

#include "engine/backend/window/draw_list.h"
#include "engine/backend/window/font.h"
#include "engine/backend/window/frame_target.h"
#include "engine/backend/window/gl_program.h"
#include "engine/backend/window/instance_buffer.h"
#include "engine/backend/window/mesh_cache.h"
#include "engine/backend/window/quad_batch.h"
#include "engine/backend/window/shader_sources.h"
#include "engine/backend/window/shadow_map.h"
#include "engine/backend/window/texture_cache.h"

#include <string>
#include <vector>

namespace engine::window {

struct RenderStats {
    int shadowDrawCalls = 0;
    bool shadowMapReused = false; // nothing that casts moved: last frame's shadow map served
    int meshDrawCalls = 0;        // opaque and blended meshes over every camera
    int quadDrawCalls = 0;        // world text and UI
    int instances = 0;            // mesh instances drawn, summed over cameras (the frustum's culled ones not)
};

class Renderer {
public:
    Renderer() = default;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Needs a current GL context. False (with log lines) when the framebuffers or the UI's program
    // fail; a missing font only leaves text undrawn. The mesh programs are compiled when a frame
    // first needs them, and one that fails leaves its surfaces undrawn, with one log line.
    bool Create(glm::ivec2 frameSize, const std::string& fontPath = kDefaultFontPath);
    // Before Create: the most samples a pixel gets (4 unless set, 0 for none).
    void SetMaxSamples(int samples) { _target.SetMaxSamples(samples); }

    void BeginFrame(glm::ivec2 size);
    void Draw(const FrameDrawList& frame);
    void EndFrame();
    // Shows the finished frame in the window's framebuffer (scaled when sizes differ).
    void Present(glm::ivec2 windowSize);
    // The finished frame, RGBA rows from the bottom.
    [[nodiscard]] std::vector<uint8_t> ReadPixels() const { return _target.ReadPixels(); }
    [[nodiscard]] glm::ivec2 FrameSize() const { return _target.Size(); }
    [[nodiscard]] int Samples() const { return _target.Samples(); }

    [[nodiscard]] const RenderStats& Stats() const { return _stats; }
    [[nodiscard]] Font& GetFont() { return _font; }
    [[nodiscard]] const MeshCache& Meshes() const { return _meshes; }

private:
    void Prepare(const FrameDrawList& frame);
    void DrawShadows(const Lighting& lighting);
    [[nodiscard]] bool ShadowCastersUnchanged(const glm::vec3& direction);
    void DrawCamera(const FrameDrawList& frame, const CameraPass& camera);
    [[nodiscard]] GlProgram* SurfaceProgram(const shaders::SurfaceShader& shader);
    [[nodiscard]] GlProgram* DepthProgram();
    [[nodiscard]] bool ShadowMapMade();
    // Binds the program for the batch's surface and mesh, ready with the camera's uniforms and the
    // surface's own; false when it did not compile.
    [[nodiscard]] bool UseSurface(const PreparedBatch& batch);
    // Both windings of a batch's range in their own calls, culling the back faces of each.
    void DrawCulled(const PreparedBatch& batch, const InstanceRange& range);
    // The opaque then the blended batches of the camera being drawn, overlays or the rest.
    void DrawSurfaces(bool overlay, const glm::vec3& eye);
    // In the camera being drawn, farthest first: the overlay texts or the rest.
    void DrawWorldText(const std::vector<WorldText>& texts, bool overlay);
    void DrawUi(const std::vector<UiCommand>& ui);
    void AddUiText(const UiText& text);

    FrameTarget _target;
    ShadowMap _shadowMap;
    bool _shadowMapTried = false;
    MeshCache _meshes;
    TextureCache _textures;
    QuadBatch _quads;
    Font _font;
    GlProgram _surfaces[shaders::SurfaceShader::kVariants];
    bool _surfaceBuilt[shaders::SurfaceShader::kVariants] = {};
    GlProgram _depth;
    bool _depthBuilt = false;

    std::vector<PreparedBatch> _prepared;
    InstanceBuffer _instances;
    glm::mat4 _lightViewProjection{1.0f};
    bool _shadowsDrawn = false;
    // What the shadow map holds, so a frame whose casters and sun did not move reuses it.
    struct ShadowContent {
        bool valid = false;
        glm::vec3 direction{0.0f};
        std::vector<ResourceKey> meshes; // per caster batch
        std::vector<glm::mat4> models;
    };
    ShadowContent _shadowContent;
    GLenum _frontFace = GL_CCW; // of the camera being drawn, for instances that do not mirror
    // What every surface program needs of the camera being drawn.
    struct CameraUniforms {
        glm::mat4 viewProjection{1.0f};
        glm::vec3 eye{0.0f};
        bool orthographic = false;
        glm::vec3 forward{0.0f, 0.0f, -1.0f};
        glm::vec3 toLight{0.0f, 1.0f, 0.0f};
        glm::vec3 lightColour{0.0f};
        glm::vec3 ambientSky{0.0f};
        glm::vec3 ambientGround{0.0f};
        bool shadowed = false;
        float shadowStrength = 0.0f;
    };
    CameraUniforms _camera;
    uint64_t _cameraSerial = 0;
    uint64_t _cameraOfProgram[shaders::SurfaceShader::kVariants] = {};
    uint64_t _frame = 0;
    RenderStats _stats;
};

} // namespace engine::window

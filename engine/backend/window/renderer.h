// The OpenGL renderer: draws a FrameDrawList into its own framebuffers. One frame is
//   BeginFrame -> Draw -> (the overlay draws into the bound target) -> EndFrame -> Present,
// with ReadPixels between EndFrame and the next BeginFrame for screenshots.
// Passes: the sun's shadow map, then per camera (in list order) clear, opaque meshes, blended
// meshes and world text back to front; then the UI over everything. Each (mesh, material) batch
// is one instanced draw call per pass.
#pragma once

#include "engine/backend/window/draw_list.h"
#include "engine/backend/window/font.h"
#include "engine/backend/window/frame_target.h"
#include "engine/backend/window/gl_program.h"
#include "engine/backend/window/mesh_cache.h"
#include "engine/backend/window/quad_batch.h"
#include "engine/backend/window/shadow_map.h"
#include "engine/backend/window/texture_cache.h"
#include "engine/backend/window/window_settings.h"

#include <string>
#include <vector>

namespace engine::window {

struct RenderStats {
    int shadowDrawCalls = 0;
    int meshDrawCalls = 0; // opaque and blended meshes over every camera
    int quadDrawCalls = 0; // world text and UI
    int instances = 0;     // mesh instances drawn once per camera
};

class Renderer {
public:
    Renderer() = default;
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Needs a current GL context. False (with log lines) when the shaders or framebuffers fail;
    // a missing font only leaves text undrawn.
    bool Create(glm::ivec2 frameSize, const std::string& fontPath = kDefaultFontPath);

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
    // A batch ready to draw: its instances sit in the frame's instance buffer from `first`, those
    // whose model matrix mirrors (negative scale) last, since they need the other winding culled.
    struct Prepared {
        const GpuMesh* mesh = nullptr;
        const MeshBatch* batch = nullptr;
        GLsizei first = 0;
        GLsizei count = 0;
        GLsizei mirrored = 0;
        GLuint texture = 0;
    };

    void Prepare(const FrameDrawList& frame);
    void DrawShadows(const Lighting& lighting);
    void DrawCamera(const FrameDrawList& frame, const CameraPass& camera);
    void SetSurface(const Surface& surface, GLuint texture);
    void DrawInstances(const Prepared& item, GLsizei first, GLsizei count);
    // Both windings of a batch in their own calls, culling the back faces of each.
    void DrawCulled(const Prepared& item);
    void DrawWorldText(const std::vector<WorldText>& texts, const CameraPass& camera);
    void DrawUi(const std::vector<UiCommand>& ui);
    void AddUiText(const UiText& text);

    FrameTarget _target;
    ShadowMap _shadowMap;
    MeshCache _meshes;
    TextureCache _textures;
    QuadBatch _quads;
    Font _font;
    GlProgram _lit;
    GlProgram _depth;
    GLuint _instanceBuffer = 0;

    std::vector<Prepared> _prepared;
    std::vector<glm::mat4> _instanceData;
    glm::mat4 _lightViewProjection{1.0f};
    bool _shadowsDrawn = false;
    GLenum _frontFace = GL_CCW; // of the camera being drawn, for instances that do not mirror
    uint64_t _frame = 0;
    RenderStats _stats;
};

} // namespace engine::window

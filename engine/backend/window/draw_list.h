// What the renderer draws in one frame, as plain data: meshes by key with their model matrices,
// surfaces, cameras, one directional light, world texts and UI quads. The scene translation fills
// it from components; the renderer never sees a GameObject, so it can be tested and benchmarked
// on its own.
#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace engine::window {

// A shared resource (mesh, texture) as the renderer caches it: the resource's id and a revision
// that changes when its contents do. Id 0 names nothing.
struct ResourceKey {
    int id = 0;
    uint32_t revision = 0;
    friend bool operator==(const ResourceKey&, const ResourceKey&) = default;
};

struct MeshData {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals; // empty: each triangle gets its face normal
    std::vector<glm::vec2> uvs;     // empty: zeros
    std::vector<uint32_t> indices;  // triangles, counter-clockwise seen from outside
};

// Called only when the renderer holds no upload of the key, so a mesh is copied once, not per frame.
using MeshSource = std::function<MeshData()>;

struct ImageData {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba; // rows from the bottom, as GL takes them
};
using ImageSource = std::function<ImageData()>;

struct TextureRef {
    ResourceKey key{}; // id 0: plain white
    ImageSource source{};
};

// What a material asks of the lit shader.
struct Surface {
    glm::vec4 colour{1.0f};
    glm::vec3 emission{0.0f};
    TextureRef texture{};
    bool unlit = false;
    bool castsShadows = true;
    // Blended after the opaque pass, back to front; implied by a colour alpha below 1.
    bool transparent = false;
    // Drawn after everything else of the camera, over it (depth-tested only among overlays).
    bool overlay = false;

    [[nodiscard]] bool Blended() const { return transparent || colour.a < 1.0f; }
};

// Every instance of one mesh with one material: one draw call per pass.
struct MeshBatch {
    ResourceKey mesh;
    MeshSource source;
    Surface surface;
    std::vector<glm::mat4> models;
};

enum class ClearMode { ColourAndDepth, DepthOnly, Nothing };

struct CameraPass {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec4 viewport{0.0f, 0.0f, 1.0f, 1.0f}; // normalised x, y, width, height from the bottom-left
    ClearMode clear = ClearMode::ColourAndDepth;
    glm::vec4 background{0.19f, 0.30f, 0.47f, 1.0f};
    bool shadows = true; // surfaces show the sun's shadows
};

struct DirectionalLight {
    glm::vec3 direction{0.3f, -1.0f, 0.4f}; // the way the light travels
    glm::vec3 colour{1.0f};
    float intensity = 1.0f;
    float shadowStrength = 0.6f; // 0: no shadow, 1: the shadowed side gets ambient only
};

struct Lighting {
    bool hasSun = false;
    DirectionalLight sun;
    glm::vec3 ambientSky{0.32f, 0.34f, 0.38f};
    glm::vec3 ambientGround{0.18f, 0.17f, 0.16f};
};

// Horizontal and vertical placement of text inside its box: 0 left/bottom, 0.5 centre, 1 right/top.
using TextAlign = glm::vec2;

// Text standing in the world, laid out in the object's local xy plane (+y up, reading along +x).
struct WorldText {
    std::string text;
    glm::mat4 model{1.0f};
    float lineHeight = 1.0f; // world units from one baseline to the next
    glm::vec4 colour{1.0f};
    glm::vec2 anchor{0.5f, 0.5f}; // point of the text block placed at the object's origin
    bool overlay = false;         // drawn with the overlay surfaces, over the rest
};

// A rectangle in a widget's own space, carried to screen pixels (bottom-left origin) by toScreen.
struct UiImage {
    glm::mat4 toScreen{1.0f};
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    glm::vec4 colour{1.0f};
    TextureRef texture{};
    glm::vec4 uv{0.0f, 0.0f, 1.0f, 1.0f}; // u0, v0 (bottom), u1, v1 (top)
};

struct UiText {
    glm::mat4 toScreen{1.0f};
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    std::string text;
    float fontSize = 14.0f; // pixels, before toScreen's scale
    glm::vec4 colour{0.0f, 0.0f, 0.0f, 1.0f};
    TextAlign align{0.0f, 1.0f};
    bool wrap = true; // break lines at spaces to fit the box's width
};

using UiCommand = std::variant<UiImage, UiText>;

struct FrameDrawList {
    std::vector<CameraPass> cameras; // in draw order (by depth)
    std::vector<MeshBatch> batches;  // seen by every camera
    std::vector<WorldText> texts;
    Lighting lighting;
    std::vector<UiCommand> ui;  // drawn after every camera, later commands over earlier ones
    glm::vec2 viewOffset{0.0f}; // pixels the whole 3D view is shifted by (the desktop's vibration)

    void Clear();
};

// Gathers mesh draws into one batch per (mesh, material) pair (and shadow casting), so repeated
// pairs are instanced.
class BatchBuilder {
public:
    explicit BatchBuilder(std::vector<MeshBatch>& batches) : _batches(batches) {}

    // materialId tells materials apart. `makeBatch()` gives the batch's mesh key, source and
    // surface; it is called only for the first draw of a pair, so repeated draws cost a lookup.
    template <typename MakeBatch>
    void Add(ResourceKey mesh, int materialId, bool castsShadows, const glm::mat4& model,
             MakeBatch&& makeBatch) {
        auto [found, inserted] = _index.try_emplace(PairKey(mesh, materialId, castsShadows), _batches.size());
        if (inserted) {
            _batches.push_back(makeBatch());
        }
        _batches[found->second].models.push_back(model);
    }

private:
    [[nodiscard]] static uint64_t PairKey(ResourceKey mesh, int materialId, bool castsShadows);

    std::vector<MeshBatch>& _batches;
    std::unordered_map<uint64_t, size_t> _index;
};

} // namespace engine::window

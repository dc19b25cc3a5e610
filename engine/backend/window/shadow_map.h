// The directional light's shadow map: a depth texture seen from the light through an orthographic
// box fitted around everything that casts shadows this frame. A receiver outside the box reads as
// sunlit, so one past the casters that casts nothing itself gets no shadow.
#pragma once

#include "engine/backend/window/gl.h"

#include <glm/glm.hpp>

namespace engine::window {

// World-space box; empty until a point is added.
struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
    bool empty = true;

    void Add(const glm::vec3& point);
    // The box of a local box carried by a model matrix (its corners' box, without visiting them).
    void Add(const glm::vec3& localMin, const glm::vec3& localMax, const glm::mat4& model);
};

class ShadowMap {
public:
    static constexpr int kSize = 2048;

    ShadowMap() = default;
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    bool Create();
    // Binds the map for the depth pass and returns the light's view-projection for the scene box.
    glm::mat4 Begin(const glm::vec3& lightDirection, const Bounds& scene);
    [[nodiscard]] GLuint Texture() const { return _texture; }
    [[nodiscard]] bool Valid() const { return _framebuffer != 0; }

    [[nodiscard]] static glm::mat4 LightViewProjection(const glm::vec3& lightDirection, const Bounds& scene);

private:
    GLuint _framebuffer = 0;
    GLuint _texture = 0;
};

} // namespace engine::window

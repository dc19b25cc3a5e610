// Light: the sun of a scene, a directional light shining along its object's +z (the way it
// looks), so turning the object turns the light.
#pragma once

#include "engine/core/component.h"

#include <glm/glm.hpp>

namespace engine {

class Light final : public Component {
public:
    [[nodiscard]] glm::vec3 Color() const { return _color; }
    void SetColor(glm::vec3 color) { _color = color; }
    [[nodiscard]] float Intensity() const { return _intensity; }
    // Not negative; a negative or not-a-number intensity is refused with one warning line.
    void SetIntensity(float intensity);
    // 0: no shadows, 1: the shadowed side gets ambient light only.
    [[nodiscard]] float ShadowStrength() const { return _shadowStrength; }
    void SetShadowStrength(float strength);

    // The light that reaches every surface besides the sun, blended by which way it faces: the sky's
    // from above, the ground's bounce from below. The sun of a scene sets the scene's ambient.
    [[nodiscard]] glm::vec3 AmbientSky() const { return _ambientSky; }
    [[nodiscard]] glm::vec3 AmbientGround() const { return _ambientGround; }
    void SetAmbient(glm::vec3 sky, glm::vec3 ground) {
        _ambientSky = sky;
        _ambientGround = ground;
    }

    // The way the light travels, in world space (unit length).
    [[nodiscard]] glm::vec3 Direction() const;

    void Fields(FieldVisitor& visit) override;

private:
    glm::vec3 _color{1.0f, 0.96f, 0.84f};
    float _intensity = 1.0f;
    float _shadowStrength = 0.6f;
    glm::vec3 _ambientSky{0.32f, 0.34f, 0.38f};
    glm::vec3 _ambientGround{0.18f, 0.17f, 0.16f};
};

} // namespace engine

/*
 * Checks the light's settings as they are set and takes its direction from the transform on each
 * call, so no stored direction can go stale.
 */
#include "engine/render/light.h"

#include "engine/core/log.h"
#include "engine/core/transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Light::SetIntensity(float intensity) {
    // Negated so that NaN, which fails every comparison, is refused along with negatives.
    if (!(intensity >= 0.0f)) {
        LogWarning("RENDER: light intensity " + std::to_string(intensity) + " refused; it stays " +
                   std::to_string(_intensity));
        return;
    }
    _intensity = intensity;
}

void Light::SetShadowStrength(float strength) {
    // Tested first because std::clamp would hand NaN straight back. Other values are clamped, not
    // refused: 1.5 is stored as 1.
    if (std::isnan(strength)) {
        LogWarning("RENDER: light shadow strength that is not a number refused");
        return;
    }
    _shadowStrength = std::clamp(strength, 0.0f, 1.0f);
}

glm::vec3 Light::Direction() const { return GetTransform()->Forward(); }

void Light::Fields(FieldVisitor& visit) {
    visit("color", _color);
    visit("intensity", _intensity);
    visit("shadowStrength", _shadowStrength);
    visit("ambientSky", _ambientSky);
    visit("ambientGround", _ambientGround);
}

} // namespace engine

// LobbySky: the lobby's sky and sun follow the theme of the stage in front of the camera, blending
// from one stage's look to the next as the camera slides along the row, so a Night city stands
// under a night sky and the sky turns as the player browses. The looks per theme are scene data;
// a stage whose theme has none keeps the first look, with one warning line per theme.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace skyline {

struct SkyLook {
    std::string theme; // as the stage table spells it
    glm::vec3 sky{0.0f};
    glm::vec3 sun{1.0f};
    float sunIntensity = 1.0f;
    glm::vec3 ambientSky{0.0f};
    glm::vec3 ambientGround{0.0f};
};

// Entry by entry from `from` to `to` at t (0..1); the theme is the nearer one's.
[[nodiscard]] SkyLook BlendLooks(const SkyLook& from, const SkyLook& to, float t);

class LobbySky : public engine::Component {
public:
    engine::Ref<engine::Camera> _camera; // slides along local x, one interval per stage
    engine::Ref<engine::Light> _sun;
    float _interval = 10.0f;
    std::vector<SkyLook> _looks;

    void Fields(engine::FieldVisitor& visit) override;

protected:
    void LateUpdate() override;

private:
    // The look of stage `index`'s theme.
    [[nodiscard]] const SkyLook& LookOf(int index);

    std::vector<std::string> _warned;
};

} // namespace skyline

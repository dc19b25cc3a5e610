/*
 * Every late update turns the camera's local x into a position along the row, fetches the looks of
 * the stages on either side and writes their blend to the camera's background and, when one is
 * set, to the sun. Positions count in intervals, so _interval has to equal the spacing of the row
 * the camera slides along.
 */
#include "game/lobby/lobby_sky.h"

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "game/data/game_data_manager.h"

#include <algorithm>
#include <cmath>

namespace skyline {

SkyLook BlendLooks(const SkyLook& from, const SkyLook& to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {t < 0.5f ? from.theme : to.theme,
            glm::mix(from.sky, to.sky, t),
            glm::mix(from.sun, to.sun, t),
            from.sunIntensity + (to.sunIntensity - from.sunIntensity) * t,
            glm::mix(from.ambientSky, to.ambientSky, t),
            glm::mix(from.ambientGround, to.ambientGround, t)};
}

const SkyLook& LobbySky::LookOf(int index) {
    const GameDataManager* data = GameDataManager::Instance();
    // Past the row's ends (the camera slides half an interval beyond) the nearest stage stands in.
    const int count = data ? data->StageCount() : 0;
    const cfg::Stage* stage = count > 0 ? data->GetStageConfig(std::clamp(index, 0, count - 1)) : nullptr;
    if (!stage) {
        // There is a first look to return because LateUpdate, the caller, stops early on an empty
        // list.
        return _looks.front();
    }
    const auto found = std::find_if(_looks.begin(), _looks.end(),
                                    [stage](const SkyLook& look) { return look.theme == stage->Theme(); });
    if (found != _looks.end()) {
        return *found;
    }
    // This runs twice a frame, so without the list of reported themes the same warning would fill
    // the log.
    if (std::find(_warned.begin(), _warned.end(), stage->Theme()) == _warned.end()) {
        _warned.push_back(stage->Theme());
        engine::LogWarning("LOBBY: no sky for the theme \"" + stage->Theme() +
                           "\"; its stages show the first");
    }
    return _looks.front();
}

// After the slide's tween has moved the camera for this frame.
void LobbySky::LateUpdate() {
    engine::Camera* camera = _camera.Get();
    if (!camera || _looks.empty() || !(_interval > 0.0f)) {
        return;
    }
    // With an interval of 10, x = 23 gives 2.3: stages 2 and 3 are blended at 0.3. Past the last
    // stage both lookups clamp to it, and the blend leaves its look unchanged.
    const float at = std::max(camera->GetTransform()->LocalPosition().x / _interval, 0.0f);
    const int before = static_cast<int>(std::floor(at));
    const SkyLook look = BlendLooks(LookOf(before), LookOf(before + 1), at - float(before));
    camera->SetBackgroundColor(glm::vec4(look.sky, 1.0f));
    if (engine::Light* sun = _sun.Get()) {
        sun->SetColor(look.sun);
        sun->SetIntensity(look.sunIntensity);
        sun->SetAmbient(look.ambientSky, look.ambientGround);
    }
}

void LobbySky::Fields(engine::FieldVisitor& visit) {
    visit("_camera", _camera);
    visit("_sun", _sun);
    visit("_interval", _interval);
}

} // namespace skyline

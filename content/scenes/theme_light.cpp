#include "content/scenes/theme_light.h"

namespace skyline::content {

SkyLook ThemeLight(const Theme& theme) {
    if (theme.night) {
        return {theme.token,          theme.sky, {0.55f, 0.60f, 0.95f}, 0.45f, {0.22f, 0.22f, 0.40f},
                {0.10f, 0.08f, 0.12f}};
    }
    // Toned down from a full sun and sky, which together burn the pale ground and the empty cells to
    // white: a lit top face shows about its own colour and the sides fall off.
    return {theme.token,          theme.sky, {1.0f, 0.95f, 0.85f}, 0.75f, {0.42f, 0.47f, 0.56f},
            {0.26f, 0.22f, 0.18f}};
}

void ApplyLight(engine::Light& light, const SkyLook& look) {
    light.SetColor(look.sun);
    light.SetIntensity(look.sunIntensity);
    light.SetAmbient(look.ambientSky, look.ambientGround);
}

} // namespace skyline::content

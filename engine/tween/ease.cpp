/*
 * Computes the easing curves as plain polynomials of t, without clamping t or the result.
 */
#include "engine/tween/ease.h"

namespace engine {

float Evaluate(Ease ease, float t) {
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return t * (2.0f - t);
    case Ease::InOutQuad:
        return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
    case Ease::OutBack: {
        constexpr float Overshoot = 1.70158f; // the customary amount: about 10% past the end
        float u = t - 1.0f;
        // At t = 0.5, u is -0.5 and the result about 1.088, already past the goal.
        return 1.0f + u * u * ((Overshoot + 1.0f) * u + Overshoot);
    }
    }
    return t;
}

} // namespace engine

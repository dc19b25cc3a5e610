// Easing curves: progress in, eased progress out; every curve maps 0 to 0 and 1 to 1.
#pragma once

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad, // the default of every tween
    InOutQuad,
    OutBack, // overshoots past the end and settles back
};

[[nodiscard]] float Evaluate(Ease ease, float t);

} // namespace engine

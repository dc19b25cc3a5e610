// Game time of the running frame, read by game code.
#pragma once

namespace engine {

class Time {
public:
    // Seconds the current frame lasts.
    [[nodiscard]] static float DeltaTime();
    // Seconds of game time since the runtime started, including the current frame.
    [[nodiscard]] static double GameTime();
    [[nodiscard]] static long FrameCount();
};

} // namespace engine

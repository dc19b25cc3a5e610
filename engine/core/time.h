// Game time and clock time of the running frame, read by game code.
#pragma once

namespace engine {

class Time {
public:
    // Seconds the current frame lasts.
    [[nodiscard]] static float DeltaTime();
    // Seconds of game time since the runtime started, including the current frame.
    [[nodiscard]] static double GameTime();
    // Seconds the frames have really taken since the runtime started (FrameClock::clockTime): what a
    // player's stopwatch says, where game time may run slow.
    [[nodiscard]] static double ClockTime();
    [[nodiscard]] static long FrameCount();
};

} // namespace engine

// Handheld: the device's haptics. Vibrate asks for one standard vibration, which the backend
// serves; on a desktop there is nothing to shake, so it is counted and logged (and the window
// backend may nudge the picture).
#pragma once

#include <functional>

namespace engine {

class Handheld {
public:
    Handheld() = delete;

    static void Vibrate();
    // Vibrations asked for since the process started.
    [[nodiscard]] static int VibrationCount();

    // Backend side: what a vibration does besides being counted and logged; empty for nothing more.
    using Vibrator = std::function<void()>;
    static void SetVibrator(Vibrator vibrator);
};

} // namespace engine

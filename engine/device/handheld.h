// Handheld: the device's haptics, and whether it is a touch-only device. Vibrate asks for one
// standard vibration, which the backend serves (the browser through navigator.vibrate where it has
// it); on a desktop there is nothing to shake, so it is counted and logged (and the window backend
// may nudge the picture).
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

    // A phone or tablet with no mouse, and so as far as anyone can tell no keyboard either: what is
    // said of keys would be noise there. The backend says so; false until it does.
    [[nodiscard]] static bool IsTouchOnly();
    static void SetTouchOnly(bool touchOnly);
};

} // namespace engine

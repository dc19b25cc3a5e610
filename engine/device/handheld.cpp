/*
 * Counts and logs each vibration request, then hands it to the backend's callback if one is set.
 */
#include "engine/device/handheld.h"

#include "engine/core/log.h"

#include <string>

namespace engine {
namespace {

int g_vibrations = 0;
bool g_touchOnly = false;

Handheld::Vibrator& TheVibrator() {
    static Handheld::Vibrator vibrator;
    return vibrator;
}

} // namespace

void Handheld::Vibrate() {
    ++g_vibrations;
    Log("DEVICE: vibrate (" + std::to_string(g_vibrations) + " so far)");
    // Calling an empty std::function throws, so with no callback set the request ends at the log
    // line.
    if (TheVibrator()) {
        TheVibrator()();
    }
}

int Handheld::VibrationCount() { return g_vibrations; }

void Handheld::SetVibrator(Vibrator vibrator) { TheVibrator() = std::move(vibrator); }

bool Handheld::IsTouchOnly() { return g_touchOnly; }

void Handheld::SetTouchOnly(bool touchOnly) { g_touchOnly = touchOnly; }

} // namespace engine

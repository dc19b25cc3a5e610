/*
 * Counts and logs each vibration request, then calls the installed callback if there is one; the
 * count rises first, so a callback that reads it already sees its own request.
 */
#include "engine/device/handheld.h"

#include "engine/core/log.h"

#include <string>

namespace engine {
namespace {

int g_vibrations = 0;

Handheld::Vibrator& TheVibrator() {
    static Handheld::Vibrator vibrator;
    return vibrator;
}

} // namespace

void Handheld::Vibrate() {
    ++g_vibrations;
    Log("DEVICE: vibrate (" + std::to_string(g_vibrations) + " so far)");
    if (TheVibrator()) {
        TheVibrator()();
    }
}

int Handheld::VibrationCount() { return g_vibrations; }

void Handheld::SetVibrator(Vibrator vibrator) { TheVibrator() = std::move(vibrator); }

} // namespace engine

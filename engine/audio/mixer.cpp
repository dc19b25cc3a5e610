/*
 * Holds the installed mixer and an epoch that rises on install and on removal alike.
 */
#include "engine/audio/mixer.h"

#include "engine/audio/headless_mixer.h"

namespace engine {
namespace {

struct MixerSlot {
    Mixer* installed = nullptr;
    unsigned long epoch = 1;
};

MixerSlot& Slot() {
    static MixerSlot slot;
    return slot;
}

} // namespace

Mixer& CurrentMixer() {
    if (Mixer* m = Slot().installed) {
        return *m;
    }
    static HeadlessMixer fallback;
    return fallback;
}

unsigned long MixerEpoch() { return Slot().epoch; }

ScopedMixer::ScopedMixer(Mixer& mixer) : _previous(Slot().installed) {
    Slot().installed = &mixer;
    ++Slot().epoch;
}

ScopedMixer::~ScopedMixer() {
    // Scopes must end in reverse order, or this restores a mixer already removed.
    Slot().installed = _previous;
    ++Slot().epoch;
}

} // namespace engine

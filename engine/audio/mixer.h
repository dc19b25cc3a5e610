// The mixer: what AudioSources play through. It is the seam between the runtime and a sound
// backend: the headless mixer (headless_mixer.h) plays silently in game time; the window backend
// serves the same interface with SDL_mixer, one mixer channel per source, and the web backend with
// OpenAL (openal_mixer.h).
//
// Contract for an implementation:
// - AcquireChannel gives a channel that belongs to one source until it is released; the source
//   acquires on its first Play and releases when it is destroyed. kNoChannel when none is left
//   (the source then stays silent and reports not playing).
// - Play starts the clip from its beginning, replacing whatever the channel played. A null clip
//   plays nothing and leaves the channel not playing.
// - IsPlaying is true from Play until the clip has played through once (never, for a looping
//   channel) or Stop is called. Sources ask it every frame, so it must be cheap.
// - SetLoop may come while the channel plays (a source is often started first and set to loop
//   right after, in the same frame): on keeps the sound going round, off lets the pass that is
//   playing finish.
// - Volume is in [0, 1] (the source clamps it) and applies at once, also to a playing sound.
// Every call comes from the main thread.
#pragma once

#include <memory>

namespace engine {

class AudioClip;

class Mixer {
public:
    using Channel = int;
    static constexpr Channel kNoChannel = -1;

    virtual ~Mixer() = default;

    [[nodiscard]] virtual Channel AcquireChannel() = 0;
    virtual void ReleaseChannel(Channel channel) = 0;

    virtual void Play(Channel channel, std::shared_ptr<const AudioClip> clip, bool loop, float volume) = 0;
    virtual void Stop(Channel channel) = 0;
    virtual void SetVolume(Channel channel, float volume) = 0;
    virtual void SetLoop(Channel channel, bool loop) = 0;
    [[nodiscard]] virtual bool IsPlaying(Channel channel) const = 0;
};

// The mixer sources play through now: the one installed last by a ScopedMixer, else a process-wide
// headless mixer.
[[nodiscard]] Mixer& CurrentMixer();
// Changes whenever a mixer is installed or removed, so a source can tell that a channel it holds
// belongs to a mixer that is no longer current (and may be gone) and must not be touched.
[[nodiscard]] unsigned long MixerEpoch();

// Installs a mixer for its own lifetime (a backend's, or a test's own headless one).
class ScopedMixer {
public:
    explicit ScopedMixer(Mixer& mixer);
    ~ScopedMixer();
    ScopedMixer(const ScopedMixer&) = delete;
    ScopedMixer& operator=(const ScopedMixer&) = delete;

private:
    Mixer* _previous;
};

} // namespace engine

/*
 * Drives one channel of the current mixer from a component's settings. Play acquires the channel
 * when none is live and remembers it together with the mixer epoch of that moment. The other calls
 * go through LiveChannel, so once the mixer changes the old number is ignored and the next Play
 * acquires a new one. Clip, volume and loop are kept in the source itself, so they hold with or
 * without a channel.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Channel and epoch keep their defaults, so the copy never drives or releases the original's
// channel.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other), _clip(other._clip), _volume(other._volume), _loop(other._loop) {}

AudioSource::~AudioSource() {
    if (Mixer::Channel channel = LiveChannel(); channel != Mixer::kNoChannel) {
        CurrentMixer().ReleaseChannel(channel);
    }
}

Mixer::Channel AudioSource::LiveChannel() const {
    return _channelEpoch == MixerEpoch() ? _channel : Mixer::kNoChannel;
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Setting the clip already held leaves it playing.
    if (clip != _clip) {
        Stop();
        _clip = std::move(clip);
    }
}

void AudioSource::SetVolume(float volume) {
    // std::clamp would let NaN through, because its comparisons with NaN are false.
    if (std::isnan(volume)) {
        LogWarning("AUDIO: a volume that is not a number was given to the source on '" +
                   GetGameObject()->Name() + "'; it keeps " + std::to_string(_volume));
        return;
    }
    _volume = std::clamp(volume, 0.0f, 1.0f);
    if (Mixer::Channel channel = LiveChannel(); channel != Mixer::kNoChannel) {
        CurrentMixer().SetVolume(channel, _volume);
    }
}

void AudioSource::SetLoop(bool loop) {
    _loop = loop;
    if (Mixer::Channel channel = LiveChannel(); channel != Mixer::kNoChannel) {
        CurrentMixer().SetLoop(channel, _loop);
    }
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) {
        LogWarning("AUDIO: cannot play '" + std::string(_clip ? _clip->Name() : "no clip") + "' on '" +
                   (GetGameObject() ? GetGameObject()->Name() : std::string("?")) +
                   "': the source is disabled or its object inactive");
        return;
    }
    Mixer& mixer = CurrentMixer();
    if (LiveChannel() == Mixer::kNoChannel) {
        _channel = mixer.AcquireChannel();
        _channelEpoch = MixerEpoch();
    }
    // Still kNoChannel when the mixer had none to give; the next Play asks again.
    if (_channel != Mixer::kNoChannel) {
        mixer.Play(_channel, _clip, _loop, _volume);
        // Listeners get a reference to the clip, so a play without one is not announced.
        if (_clip) {
            OnAnyClipStarted().Invoke(*_clip, _volume);
        }
    }
}

Event<const AudioClip&, float>& AudioSource::OnAnyClipStarted() {
    static Event<const AudioClip&, float> started;
    return started;
}

void AudioSource::Stop() {
    if (Mixer::Channel channel = LiveChannel(); channel != Mixer::kNoChannel) {
        CurrentMixer().Stop(channel);
    }
}

bool AudioSource::IsPlaying() const {
    Mixer::Channel channel = LiveChannel();
    return channel != Mixer::kNoChannel && CurrentMixer().IsPlaying(channel);
}

void AudioSource::Fields(FieldVisitor& visit) {
    visit("clip", _clip);
    visit("volume", _volume);
    visit("loop", _loop);
}

} // namespace engine

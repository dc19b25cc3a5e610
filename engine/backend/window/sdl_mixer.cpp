/*
 * Plays audio clips on SDL_mixer channels that callers acquire, use and release. A channel's
 * number is both its index in _channels and SDL_mixer's own, so the table is always sized from the
 * count SDL_mixer returns. Play converts a clip on first use and caches the result by instance id;
 * the chunk being played points into the cached bytes, so an entry must outlive its playback. Loop
 * changes made during playback are finished later by Pump, which has to run every frame. Until
 * Open succeeds, the channel calls do nothing.
 */
#include "engine/backend/window/sdl_mixer.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>

namespace engine::window {
namespace {

constexpr int kFrequency = 44100;
constexpr int kChunkSize = 1024; // about 23 ms of latency at 44.1 kHz
constexpr int kInitialChannels = 16;
// A loop switched on this soon after Play restarts at once: nothing has been heard yet (a source
// started and then set to loop in the same frame).
constexpr uint64_t kRestartUnheardMs = 30;

// Undoes the subsystem start when the device fails, so that Open's second try starts the audio
// subsystem afresh and picks up the changed driver hint.
bool OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, 2, kChunkSize) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

// Adding 0.5 rounds to the nearest step: 0.7 of 128 is 89.6 and gives 90, where plain truncation
// would give 89.
int MixVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

} // namespace

SdlMixer::~SdlMixer() { Close(); }

bool SdlMixer::Open() {
    if (_open) {
        return true;
    }
    if (!OpenDevice()) {
        LogWarning(std::string("AUDIO: no audio device (") + SDL_GetError() +
                   "); playing through the dummy driver");
        // Override priority makes the hint win even over a driver chosen through the environment.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        _fellBack = true;
        if (!OpenDevice()) {
            LogError(std::string("AUDIO: the dummy driver failed too (") + SDL_GetError() +
                     "); sound is off");
            // Puts the hint back so that a later Open tries the default driver first again.
            SDL_ResetHint(SDL_HINT_AUDIODRIVER);
            _fellBack = false;
            return false;
        }
    }
    _open = true;
    const char* driver = SDL_GetCurrentAudioDriver();
    _driver = driver != nullptr ? driver : "";
    // The device may differ from what was asked for, so Convert aims at these values and not at
    // the constants.
    Mix_QuerySpec(&_frequency, &_format, &_deviceChannels);
    _channels.assign(static_cast<size_t>(Mix_AllocateChannels(kInitialChannels)), ChannelState{});
    return true;
}

void SdlMixer::Close() {
    if (!_open) {
        return;
    }
    // Playback stops before the chunks and their bytes are freed, since a playing channel still
    // reads from them.
    Mix_HaltChannel(-1);
    for (auto& [id, converted] : _converted) {
        Mix_FreeChunk(converted.chunk); // made by QuickLoad_RAW: frees the chunk, not our bytes
    }
    _converted.clear();
    _channels.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (_fellBack) {
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        _fellBack = false;
    }
    _open = false;
}

// Rejects negative and out-of-range numbers as well as channels already released, so a caller may
// hold on to an old number after Close.
bool SdlMixer::Valid(Channel channel) const {
    return _open && channel >= 0 && channel < static_cast<Channel>(_channels.size()) &&
           _channels[static_cast<size_t>(channel)].inUse;
}

Mixer::Channel SdlMixer::AcquireChannel() {
    if (!_open) {
        return kNoChannel;
    }
    auto free =
        std::find_if(_channels.begin(), _channels.end(), [](const ChannelState& c) { return !c.inUse; });
    if (free == _channels.end()) {
        // With all 16 channels taken this asks for 32, and the caller gets number 16, the first
        // new one. If SDL_mixer grants no more than before, no channel is given out.
        size_t before = _channels.size();
        _channels.resize(static_cast<size_t>(Mix_AllocateChannels(static_cast<int>(before * 2))));
        if (_channels.size() <= before) {
            return kNoChannel;
        }
        // The resize may have moved the table, so the iterator is made again from the index.
        free = _channels.begin() + static_cast<std::ptrdiff_t>(before);
    }
    *free = ChannelState{};
    free->inUse = true;
    auto channel = static_cast<Channel>(free - _channels.begin());
    // SDL_mixer keeps a channel's volume between sounds, so the last owner's setting is cleared.
    Mix_Volume(channel, MIX_MAX_VOLUME);
    return channel;
}

void SdlMixer::ReleaseChannel(Channel channel) {
    if (Valid(channel)) {
        Mix_HaltChannel(channel);
        // Clearing the clip id also lets Pump free the conversion this channel was holding.
        _channels[static_cast<size_t>(channel)] = ChannelState{};
    }
}

// A failed conversion stays in the map with a null chunk, so replaying the clip neither tries nor
// logs again while the entry lasts. The returned pointer survives later insertions, as the map
// does not move its elements, but not the entry's removal in Pump or Close.
SdlMixer::Converted* SdlMixer::Convert(const std::shared_ptr<const AudioClip>& clip) {
    auto [found, inserted] = _converted.try_emplace(clip->GetInstanceID());
    Converted& converted = found->second;
    if (!inserted) {
        return converted.chunk != nullptr ? &converted : nullptr;
    }
    converted.clip = clip;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip->Channels()), clip->Frequency(),
                          _format, static_cast<Uint8>(_deviceChannels), _frequency) < 0) {
        LogError("AUDIO: clip '" + clip->Name() + "' cannot be converted for the device: " + SDL_GetError());
        return nullptr;
    }
    const std::vector<int16_t>& samples = clip->Samples();
    size_t length = samples.size() * sizeof(int16_t);
    // SDL converts in place, so the buffer is sized for the growth up front. 1000 mono samples at
    // 22050 Hz take 2000 bytes but about 8000 as 16-bit stereo at 44100 Hz.
    converted.bytes.assign(length * static_cast<size_t>(std::max(cvt.len_mult, 1)), 0);
    std::memcpy(converted.bytes.data(), samples.data(), length);
    cvt.buf = converted.bytes.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed != 0 && SDL_ConvertAudio(&cvt) != 0) {
        LogError("AUDIO: clip '" + clip->Name() + "' failed to convert: " + SDL_GetError());
        converted.bytes.clear();
        return nullptr;
    }
    converted.bytes.resize(cvt.needed != 0 ? static_cast<size_t>(cvt.len_cvt) : length);
    // Made only once the bytes have their final size: the chunk keeps this pointer, so the vector
    // must not be resized afterwards.
    converted.chunk = Mix_QuickLoad_RAW(converted.bytes.data(), static_cast<Uint32>(converted.bytes.size()));
    converted.lengthMs = static_cast<uint64_t>(clip->Length() * 1000.0);
    return converted.chunk != nullptr ? &converted : nullptr;
}

// The channel must already be checked by the caller. A loop count of -1 repeats without end, 0
// plays once.
void SdlMixer::Start(Channel channel, Converted& converted, bool loop) {
    ChannelState& state = _channels[static_cast<size_t>(channel)];
    state.startedMs = SDL_GetTicks64();
    state.restartPending = false;
    if (Mix_PlayChannel(channel, converted.chunk, loop ? -1 : 0) < 0) {
        LogError("AUDIO: channel " + std::to_string(channel) + " did not start: " + Mix_GetError());
    }
}

void SdlMixer::Play(Channel channel, std::shared_ptr<const AudioClip> clip, bool loop, float volume) {
    if (!Valid(channel)) {
        return;
    }
    ChannelState& state = _channels[static_cast<size_t>(channel)];
    Mix_HaltChannel(channel);
    state.loop = loop;
    state.restartPending = false;
    // Set even when conversion fails. While the channel is in use, this id keeps Pump from freeing
    // the conversion, even after the clip itself is gone.
    state.clipId = clip ? clip->GetInstanceID() : 0;
    Mix_Volume(channel, MixVolume(volume));
    Converted* converted = clip ? Convert(clip) : nullptr;
    if (converted != nullptr) {
        Start(channel, *converted, loop);
    }
}

void SdlMixer::Stop(Channel channel) {
    if (Valid(channel)) {
        // Otherwise Pump would find the channel silent with a restart due and start it again.
        _channels[static_cast<size_t>(channel)].restartPending = false;
        Mix_HaltChannel(channel);
    }
}

void SdlMixer::SetVolume(Channel channel, float volume) {
    if (Valid(channel)) {
        Mix_Volume(channel, MixVolume(volume));
    }
}

void SdlMixer::SetLoop(Channel channel, bool loop) {
    if (!Valid(channel)) {
        return;
    }
    ChannelState& state = _channels[static_cast<size_t>(channel)];
    if (state.loop == loop) {
        return;
    }
    state.loop = loop;
    auto found = _converted.find(state.clipId);
    // With nothing playing there is no pass to extend or cut short, and the next Play brings its
    // own loop value.
    if (found == _converted.end() || found->second.chunk == nullptr || Mix_Playing(channel) == 0) {
        state.restartPending = false;
        return;
    }
    Converted& converted = found->second;
    uint64_t elapsed = SDL_GetTicks64() - state.startedMs;
    if (loop) {
        // SDL_mixer fixes the loop count at the start: restart now if nothing was heard yet,
        // otherwise go round again once this pass is over.
        if (elapsed <= kRestartUnheardMs) {
            Start(channel, converted, true);
        } else {
            state.restartPending = true;
        }
    } else {
        // Let the pass that is playing finish, then stop; a round still to come is called off.
        state.restartPending = false;
        // A clip under a millisecond has length 0, which the remainder below cannot divide by.
        if (converted.lengthMs > 0) {
            // For a 2000 ms clip 4500 ms after its start, 500 ms of the current round are gone and
            // 1500 remain. The result is at least 1, so the expiry is always a real one.
            uint64_t left = converted.lengthMs - elapsed % converted.lengthMs;
            Mix_ExpireChannel(channel, static_cast<int>(left));
        }
    }
}

bool SdlMixer::IsPlaying(Channel channel) const {
    if (!Valid(channel)) {
        return false;
    }
    // A pending restart counts as playing, which covers the gap between the end of the pass and
    // the next Pump.
    return Mix_Playing(channel) != 0 || _channels[static_cast<size_t>(channel)].restartPending;
}

void SdlMixer::Pump() {
    if (!_open) {
        return;
    }
    for (size_t i = 0; i < _channels.size(); ++i) {
        ChannelState& state = _channels[i];
        auto channel = static_cast<Channel>(i);
        if (state.inUse && state.restartPending && Mix_Playing(channel) == 0) {
            auto found = _converted.find(state.clipId);
            if (found != _converted.end() && found->second.chunk != nullptr) {
                Start(channel, found->second, true);
            } else {
                // Without this the channel would report itself as playing for good.
                state.restartPending = false;
            }
        }
    }
    // A clip nobody holds can only be heard on a channel still playing it.
    for (auto it = _converted.begin(); it != _converted.end();) {
        // Goes by the clip id, not by whether sound is coming out, so a stopped channel also keeps
        // its conversion until it plays something else or is released.
        bool heard = std::any_of(_channels.begin(), _channels.end(),
                                 [&](const ChannelState& c) { return c.inUse && c.clipId == it->first; });
        if (it->second.clip.expired() && !heard) {
            Mix_FreeChunk(it->second.chunk);
            it = _converted.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine::window

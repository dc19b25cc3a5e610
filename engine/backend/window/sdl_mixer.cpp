#include "engine/backend/window/sdl_mixer.h"

#include "engine/core/log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>

namespace engine::window {
namespace {

constexpr int kFrequency = 44100;
constexpr int kChunkSize = 1024; // about 23 ms of latency at 44.1 kHz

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
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        _fellBack = true;
        if (!OpenDevice()) {
            LogError(std::string("AUDIO: the dummy driver failed too (") + SDL_GetError() +
                     "); sound is off");
            SDL_ResetHint(SDL_HINT_AUDIODRIVER);
            _fellBack = false;
            return false;
        }
    }
    _open = true;
    const char* driver = SDL_GetCurrentAudioDriver();
    _driver = driver != nullptr ? driver : "";
    Mix_QuerySpec(&_frequency, &_format, &_deviceChannels);
    _allocated = Mix_AllocateChannels(16);
    for (int channel = _allocated - 1; channel >= 0; --channel) {
        _freeChannels.push_back(channel);
    }
    return true;
}

void SdlMixer::Close() {
    if (!_open) {
        return;
    }
    Mix_HaltChannel(-1);
    for (auto& [id, clip] : _clips) {
        FreeClip(clip);
    }
    _clips.clear();
    _channelClip.clear();
    _freeChannels.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (_fellBack) {
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        _fellBack = false;
    }
    _open = false;
}

int SdlMixer::AcquireChannel() {
    if (!_open) {
        return -1;
    }
    if (_freeChannels.empty()) {
        int grown = Mix_AllocateChannels(_allocated * 2);
        for (int channel = grown - 1; channel >= _allocated; --channel) {
            _freeChannels.push_back(channel);
        }
        _allocated = grown;
    }
    int channel = _freeChannels.back();
    _freeChannels.pop_back();
    Mix_Volume(channel, MIX_MAX_VOLUME);
    return channel;
}

void SdlMixer::ReleaseChannel(int channel) {
    if (!_open || channel < 0 || channel >= _allocated) {
        return;
    }
    Mix_HaltChannel(channel);
    _channelClip.erase(channel);
    _freeChannels.push_back(channel);
}

void SdlMixer::FreeClip(Clip& clip) {
    if (clip.chunk != nullptr) {
        Mix_FreeChunk(clip.chunk); // made by QuickLoad_RAW: frees the chunk, not our bytes
        clip.chunk = nullptr;
    }
    clip.bytes.clear();
}

Mix_Chunk* SdlMixer::ChunkFor(ResourceKey key, const SampleSource& source) {
    auto [found, inserted] = _clips.try_emplace(key.id);
    Clip& clip = found->second;
    if (!inserted && clip.revision == key.revision) {
        return clip.chunk;
    }
    // The old samples may still be playing somewhere: stop those channels before freeing them.
    for (auto& [channel, id] : _channelClip) {
        if (id == key.id) {
            Mix_HaltChannel(channel);
        }
    }
    FreeClip(clip);
    clip.revision = key.revision;
    SampleData data = source ? source() : SampleData{};
    if (data.samples.empty() || (data.channels != 1 && data.channels != 2) || data.frequency <= 0) {
        LogError("AUDIO: clip " + std::to_string(key.id) + " has no playable samples (" +
                 std::to_string(data.samples.size()) + " samples, " + std::to_string(data.channels) +
                 " channels, " + std::to_string(data.frequency) + " Hz)");
        return nullptr;
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(data.channels), data.frequency, _format,
                          static_cast<Uint8>(_deviceChannels), _frequency) < 0) {
        LogError(std::string("AUDIO: clip cannot be converted for the device: ") + SDL_GetError());
        return nullptr;
    }
    size_t length = data.samples.size() * sizeof(int16_t);
    clip.bytes.assign(length * static_cast<size_t>(std::max(cvt.len_mult, 1)), 0);
    std::memcpy(clip.bytes.data(), data.samples.data(), length);
    cvt.buf = clip.bytes.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed != 0 && SDL_ConvertAudio(&cvt) != 0) {
        LogError(std::string("AUDIO: clip conversion failed: ") + SDL_GetError());
        clip.bytes.clear();
        return nullptr;
    }
    Uint32 converted = cvt.needed != 0 ? static_cast<Uint32>(cvt.len_cvt) : static_cast<Uint32>(length);
    clip.bytes.resize(converted);
    clip.chunk = Mix_QuickLoad_RAW(clip.bytes.data(), converted);
    return clip.chunk;
}

void SdlMixer::Play(int channel, ResourceKey clip, const SampleSource& source, bool loop, float volume) {
    if (!_open || channel < 0 || channel >= _allocated) {
        return;
    }
    Mix_Chunk* chunk = ChunkFor(clip, source);
    if (chunk == nullptr) {
        return;
    }
    Mix_Volume(channel, MixVolume(volume));
    _channelClip[channel] = clip.id;
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        LogError(std::string("AUDIO: channel ") + std::to_string(channel) +
                 " did not start: " + Mix_GetError());
    }
}

void SdlMixer::Stop(int channel) {
    if (_open && channel >= 0 && channel < _allocated) {
        Mix_HaltChannel(channel);
    }
}

void SdlMixer::SetVolume(int channel, float volume) {
    if (_open && channel >= 0 && channel < _allocated) {
        Mix_Volume(channel, MixVolume(volume));
    }
}

bool SdlMixer::IsPlaying(int channel) const {
    return _open && channel >= 0 && channel < _allocated && Mix_Playing(channel) != 0;
}

void SdlMixer::SetMasterVolume(float volume) {
    if (_open) {
        Mix_MasterVolume(MixVolume(volume));
    }
}

} // namespace engine::window

/*
 * Plays clips through OpenAL, with channels that are indexes into a growing list of sources. Open
 * has to succeed before a channel can be acquired; Play then attaches the clip's buffer, which is
 * filled on first use and shared by the sources that play the same clip. A source owns a share of
 * its clip while the buffer table holds weak references, so Pump can tell when a buffer has
 * outlived its clip.
 */
#include "engine/backend/web/openal_mixer.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <emscripten/emscripten.h>

#include <algorithm>

namespace engine::web {
namespace {

// clang-format off
EM_JS(void, ResumeAudioContext, (), {
    // The toolchain's OpenAL keeps its Web Audio context in AL.currentCtx. (EM_JS code goes through
    // the C preprocessor, which splits "!==" and "=>": they are kept out.)
    if (typeof AL != 'undefined' && AL.currentCtx && AL.currentCtx.audioCtx &&
        AL.currentCtx.audioCtx.state != 'running') {
        AL.currentCtx.audioCtx.resume();
    }
});
// clang-format on

} // namespace

OpenAlMixer::~OpenAlMixer() {
    // Sources go first because OpenAL refuses to delete a buffer still attached to one, and the
    // context goes after both because their calls need it current. A mixer that was never opened
    // has neither, so no call is made without a context.
    for (Source& source : _sources) {
        alDeleteSources(1, &source.source);
    }
    for (auto& [clip, buffer] : _buffers) {
        alDeleteBuffers(1, &buffer.buffer);
    }
    if (_context != nullptr) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(static_cast<ALCcontext*>(_context));
    }
    if (_device != nullptr) {
        alcCloseDevice(static_cast<ALCdevice*>(_device));
    }
}

bool OpenAlMixer::Open() {
    ALCdevice* device = alcOpenDevice(nullptr);
    ALCcontext* context = device != nullptr ? alcCreateContext(device, nullptr) : nullptr;
    if (context == nullptr || alcMakeContextCurrent(context) == ALC_FALSE) {
        LogWarning("AUDIO: this page has no Web Audio; sound is off");
        if (context != nullptr) {
            alcDestroyContext(context);
        }
        if (device != nullptr) {
            alcCloseDevice(device);
        }
        return false;
    }
    // Stored only once both steps have worked, so IsOpen also means that the context was made
    // current.
    _device = device;
    _context = context;
    return true;
}

void OpenAlMixer::Resume() { ResumeAudioContext(); }

bool OpenAlMixer::Valid(Channel channel) const {
    return channel >= 0 && channel < static_cast<Channel>(_sources.size()) &&
           _sources[static_cast<size_t>(channel)].inUse;
}

Mixer::Channel OpenAlMixer::AcquireChannel() {
    if (!IsOpen()) {
        return kNoChannel;
    }
    auto free = std::find_if(_sources.begin(), _sources.end(), [](const Source& s) { return !s.inUse; });
    if (free == _sources.end()) {
        Source source;
        alGenSources(1, &source.source);
        if (alGetError() != AL_NO_ERROR) {
            LogError("AUDIO: no OpenAL source is left; a sound stays silent");
            return kNoChannel;
        }
        _sources.push_back(source);
        // push_back may move the list in memory, so the iterator is taken anew.
        free = _sources.end() - 1;
    }
    free->inUse = true;
    alSourcef(free->source, AL_GAIN, 1.0f);
    // Released sources stay in the list for reuse, so an index keeps its meaning as the list
    // grows.
    return static_cast<Channel>(free - _sources.begin());
}

void OpenAlMixer::ReleaseChannel(Channel channel) {
    if (Valid(channel)) {
        Source& source = _sources[static_cast<size_t>(channel)];
        alSourceStop(source.source);
        // The buffer is detached before the clip is let go, so that Pump can delete it once the
        // clip expires.
        alSourcei(source.source, AL_BUFFER, 0);
        source.inUse = false;
        source.clip.reset();
    }
}

unsigned OpenAlMixer::BufferOf(const std::shared_ptr<const AudioClip>& clip) {
    // The key is an address, which a new clip can inherit from a dead one before Pump has run. The
    // weak reference shows this: it locks to null, so the old buffer is kept but filled with the
    // new samples.
    Buffer& entry = _buffers[clip.get()];
    if (entry.buffer != 0 && entry.clip.lock() == clip) {
        return entry.buffer;
    }
    if (entry.buffer == 0) {
        alGenBuffers(1, &entry.buffer);
    }
    entry.clip = clip;
    const std::vector<int16_t>& samples = clip->Samples();
    alBufferData(entry.buffer, clip->Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(int16_t)), clip->Frequency());
    if (alGetError() != AL_NO_ERROR) {
        LogError("AUDIO: clip '" + clip->Name() + "' cannot be played through OpenAL");
        return 0;
    }
    return entry.buffer;
}

void OpenAlMixer::Play(Channel channel, std::shared_ptr<const AudioClip> clip, bool loop, float volume) {
    if (!Valid(channel)) {
        return;
    }
    Source& source = _sources[static_cast<size_t>(channel)];
    // OpenAL rejects a change of buffer on a playing source, so it is stopped first. If no buffer
    // comes back below, as for a null clip, the channel stays acquired but silent.
    alSourceStop(source.source);
    alSourcei(source.source, AL_BUFFER, 0);
    source.clip.reset();
    alSourcef(source.source, AL_GAIN, std::clamp(volume, 0.0f, 1.0f));
    alSourcei(source.source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    const unsigned buffer = clip ? BufferOf(clip) : 0;
    if (buffer == 0) {
        return;
    }
    source.clip = std::move(clip);
    alSourcei(source.source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcePlay(source.source);
}

void OpenAlMixer::Stop(Channel channel) {
    if (Valid(channel)) {
        // The source keeps its buffer and its share of the clip until the next Play or release.
        alSourceStop(_sources[static_cast<size_t>(channel)].source);
    }
}

void OpenAlMixer::SetVolume(Channel channel, float volume) {
    if (Valid(channel)) {
        alSourcef(_sources[static_cast<size_t>(channel)].source, AL_GAIN, std::clamp(volume, 0.0f, 1.0f));
    }
}

void OpenAlMixer::SetLoop(Channel channel, bool loop) {
    // OpenAL takes it while playing: on goes round again, off lets the pass that plays finish.
    if (Valid(channel)) {
        alSourcei(_sources[static_cast<size_t>(channel)].source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    }
}

bool OpenAlMixer::IsPlaying(Channel channel) const {
    if (!Valid(channel)) {
        return false;
    }
    ALint state = AL_STOPPED;
    alGetSourcei(_sources[static_cast<size_t>(channel)].source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void OpenAlMixer::Pump() {
    // A source holds its clip, so a clip nobody else holds is heard nowhere.
    for (auto it = _buffers.begin(); it != _buffers.end();) {
        // Expired means that no source holds the clip, so the buffer is attached to nothing and
        // OpenAL lets it be deleted.
        if (it->second.clip.expired()) {
            alDeleteBuffers(1, &it->second.buffer);
            it = _buffers.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine::web

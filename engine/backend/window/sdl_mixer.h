// Sound through SDL_mixer: every sound source gets a mixer channel of its own, and clips are
// converted once to the device's format from in-memory 16-bit samples. When no audio device
// opens, the dummy driver takes over (one warning line), so playback state still runs in real time.
#pragma once

#include "engine/backend/window/draw_list.h"

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;

namespace engine::window {

struct SampleData {
    int channels = 1; // 1 mono, 2 stereo (interleaved)
    int frequency = 44100;
    std::vector<int16_t> samples;
};
using SampleSource = std::function<SampleData()>;

class SdlMixer {
public:
    SdlMixer() = default;
    ~SdlMixer();
    SdlMixer(const SdlMixer&) = delete;
    SdlMixer& operator=(const SdlMixer&) = delete;

    // Opens the default device, or the dummy driver when that fails. False only when neither opens;
    // then every call is a silent no-op and nothing reports playing.
    bool Open();
    void Close();
    [[nodiscard]] bool IsOpen() const { return _open; }
    [[nodiscard]] const std::string& Driver() const { return _driver; }

    // A channel for one source, kept until released.
    int AcquireChannel();
    void ReleaseChannel(int channel);

    // Starts the clip on the channel from its beginning; a clip that cannot be converted is skipped
    // with one log line.
    void Play(int channel, ResourceKey clip, const SampleSource& source, bool loop, float volume);
    void Stop(int channel);
    void SetVolume(int channel, float volume);
    [[nodiscard]] bool IsPlaying(int channel) const;
    // Scales every channel: the mixer's master volume in [0, 1].
    void SetMasterVolume(float volume);

private:
    struct Clip {
        uint32_t revision = 0;
        std::vector<uint8_t> bytes; // in the device's format; the chunk points into it
        Mix_Chunk* chunk = nullptr;
    };
    Mix_Chunk* ChunkFor(ResourceKey clip, const SampleSource& source);
    void FreeClip(Clip& clip);

    bool _open = false;
    bool _fellBack = false;
    std::string _driver;
    int _frequency = 0;
    uint16_t _format = 0;
    int _deviceChannels = 0;
    int _allocated = 0;
    std::vector<int> _freeChannels;
    std::unordered_map<int, Clip> _clips;
    std::unordered_map<int, int> _channelClip; // channel -> id of the clip it last played
};

} // namespace engine::window

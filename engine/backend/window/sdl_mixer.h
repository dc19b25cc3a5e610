// The mixer of the window backend: SDL_mixer, one mixer channel per sound source. Clips are
// converted once to the device's format and kept while the clip lives. When no audio device
// opens, the dummy driver takes over (one warning line): nothing is heard, but sounds still take
// their real length, so playing state behaves as it would with a sound card.
#pragma once

#include "engine/audio/mixer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;

namespace engine::window {

class SdlMixer final : public Mixer {
public:
    SdlMixer() = default;
    ~SdlMixer() override;
    SdlMixer(const SdlMixer&) = delete;
    SdlMixer& operator=(const SdlMixer&) = delete;

    // Opens the default device, or the dummy driver when that fails. False only when neither opens;
    // then no channel is given out and sources stay silent.
    bool Open();
    void Close();
    [[nodiscard]] bool IsOpen() const { return _open; }
    [[nodiscard]] const std::string& Driver() const { return _driver; }

    // Once a frame: restarts channels that were asked to loop after their single pass began, and
    // frees converted clips nobody holds any more.
    void Pump();

    [[nodiscard]] Channel AcquireChannel() override;
    void ReleaseChannel(Channel channel) override;
    void Play(Channel channel, std::shared_ptr<const AudioClip> clip, bool loop, float volume) override;
    void Stop(Channel channel) override;
    void SetVolume(Channel channel, float volume) override;
    void SetLoop(Channel channel, bool loop) override;
    [[nodiscard]] bool IsPlaying(Channel channel) const override;

private:
    struct Converted {
        std::weak_ptr<const AudioClip> clip;
        std::vector<uint8_t> bytes; // in the device's format; the chunk points into it
        Mix_Chunk* chunk = nullptr;
        uint64_t lengthMs = 0;
    };
    struct ChannelState {
        bool inUse = false;
        int clipId = 0; // instance id of the clip last played, 0 for none
        bool loop = false;
        bool restartPending = false; // asked to loop while playing once: restart when the pass ends
        uint64_t startedMs = 0;
    };

    Converted* Convert(const std::shared_ptr<const AudioClip>& clip);
    [[nodiscard]] bool Valid(Channel channel) const;
    void Start(Channel channel, Converted& converted, bool loop);

    bool _open = false;
    bool _fellBack = false;
    std::string _driver;
    int _frequency = 0;
    uint16_t _format = 0;
    int _deviceChannels = 0;
    std::vector<ChannelState> _channels;
    std::unordered_map<int, Converted> _converted; // by clip instance id
};

} // namespace engine::window

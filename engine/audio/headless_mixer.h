// The mixer of the headless backend: nothing is heard, but every channel plays in game time, so a
// clip of 0.3 s reports playing for 0.3 s of stepped frames and a looping one until it is stopped.
// It keeps a journal of what was started, which tests read as what a listener would have heard.
#pragma once

#include "engine/audio/mixer.h"

#include <string>
#include <vector>

namespace engine {

class HeadlessMixer final : public Mixer {
public:
    struct PlayRecord {
        std::string clip; // empty for a play without a clip
        float volume;
        double time; // game time of the start
    };

    [[nodiscard]] Channel AcquireChannel() override;
    void ReleaseChannel(Channel channel) override;
    void Play(Channel channel, std::shared_ptr<const AudioClip> clip, bool loop, float volume) override;
    void Stop(Channel channel) override;
    void SetVolume(Channel channel, float volume) override;
    void SetLoop(Channel channel, bool loop) override;
    [[nodiscard]] bool IsPlaying(Channel channel) const override;

    [[nodiscard]] const std::vector<PlayRecord>& Plays() const { return _plays; }
    [[nodiscard]] int ChannelsInUse() const;
    [[nodiscard]] int ChannelsPlaying() const;
    // The volume a channel plays at now (0 for a channel that is not in use).
    [[nodiscard]] float Volume(Channel channel) const;

private:
    struct ChannelState {
        bool inUse = false;
        std::shared_ptr<const AudioClip> clip;
        bool playing = false;
        bool loop = false;
        float volume = 1.0f;
        double start = 0; // game time the pass that is playing began
    };

    [[nodiscard]] const ChannelState* Find(Channel channel) const;
    [[nodiscard]] ChannelState* Find(Channel channel);

    std::vector<ChannelState> _channels;
    std::vector<PlayRecord> _plays;
};

} // namespace engine

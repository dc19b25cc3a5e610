// The mixer of the web backend: the toolchain's OpenAL, which plays through the page's Web Audio
// context; one OpenAL source per sound source, one buffer per clip kept while the clip lives.
// Browsers keep a page's audio suspended until the player first touches or clicks it: Resume,
// called from that input, wakes it. Until then sounds start and report playing as usual.
#pragma once

#include "engine/audio/mixer.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine::web {

class OpenAlMixer final : public Mixer {
public:
    OpenAlMixer() = default;
    ~OpenAlMixer() override;
    OpenAlMixer(const OpenAlMixer&) = delete;
    OpenAlMixer& operator=(const OpenAlMixer&) = delete;

    // False, with one warning line, when the page has no audio; sources then stay silent.
    bool Open();
    [[nodiscard]] bool IsOpen() const { return _context != nullptr; }
    // Wakes the page's suspended audio; harmless when it runs already. Call from pointer input.
    static void Resume();
    // Once a frame: frees the buffers of clips nobody holds any more.
    void Pump();

    [[nodiscard]] Channel AcquireChannel() override;
    void ReleaseChannel(Channel channel) override;
    void Play(Channel channel, std::shared_ptr<const AudioClip> clip, bool loop, float volume) override;
    void Stop(Channel channel) override;
    void SetVolume(Channel channel, float volume) override;
    void SetLoop(Channel channel, bool loop) override;
    [[nodiscard]] bool IsPlaying(Channel channel) const override;

private:
    struct Buffer {
        std::weak_ptr<const AudioClip> clip;
        unsigned buffer = 0;
    };
    struct Source {
        bool inUse = false;
        unsigned source = 0;
        std::shared_ptr<const AudioClip> clip; // what the source holds a buffer of
    };

    [[nodiscard]] bool Valid(Channel channel) const;
    unsigned BufferOf(const std::shared_ptr<const AudioClip>& clip);

    void* _device = nullptr;
    void* _context = nullptr;
    std::vector<Source> _sources;
    std::unordered_map<const AudioClip*, Buffer> _buffers;
};

} // namespace engine::web

// AudioSource: a component that plays one clip at a time on a mixer channel of its own (mixer.h).
// Like any component it goes quiet when it is disabled or its object deactivated, and gives its
// channel back when it is destroyed.
#pragma once

#include "engine/audio/mixer.h"
#include "engine/core/component.h"
#include "engine/core/event.h"

#include <memory>

namespace engine {

class AudioClip;

class AudioSource final : public Component {
public:
    AudioSource() = default;
    // A copy (Instantiate) has the settings, not the channel: it is silent until played.
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    [[nodiscard]] const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
    // A new clip stops what is playing; Play starts it.
    void SetClip(std::shared_ptr<AudioClip> clip);
    [[nodiscard]] float Volume() const { return _volume; }
    // Clamped to [0, 1]; applies at once to a playing sound. Not a number is refused (one warning).
    void SetVolume(float volume);
    [[nodiscard]] bool Loop() const { return _loop; }
    void SetLoop(bool loop);

    // Starts the clip from its beginning. Refused with one warning line while the source is
    // disabled or its object inactive; without a clip it plays nothing.
    void Play();
    void Stop();
    [[nodiscard]] bool IsPlaying() const;

    // Told of every clip any source starts on a channel, with the volume it starts at: what a
    // listener heard, for reports such as the automation driver's, whichever mixer plays it.
    [[nodiscard]] static Event<const AudioClip&, float>& OnAnyClipStarted();

    void Fields(FieldVisitor& visit) override;

protected:
    void OnDisable() override { Stop(); }

private:
    // The channel, when it belongs to the mixer that is current; kNoChannel otherwise.
    [[nodiscard]] Mixer::Channel LiveChannel() const;

    std::shared_ptr<AudioClip> _clip;
    float _volume = 1.0f;
    bool _loop = false;
    Mixer::Channel _channel = Mixer::kNoChannel;
    unsigned long _channelEpoch = 0; // MixerEpoch() when the channel was acquired
};

} // namespace engine

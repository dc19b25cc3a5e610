// The one component that plays the game's sounds: four named sounds, each as a one-shot that
// removes its source when it ends, as a looping sound kept under its index so it can be stopped,
// or as an untracked looping background sound. It follows the stored master volume every frame
// and offers one handheld vibration, plain or as the player's vibration setting has it.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace skyline {

class AudioMgr : public engine::Component {
public:
    // A clip serves an index when its name is the member's name, letter for letter.
    enum class SoundIndex : int32_t { Click = 0, Drag = 1, Hit = 2, Ribbon = 3 };
    enum class SoundType : int32_t { BGM = 0, ShortAudio = 1, LongAudio = 2 };

    // Set by the scene builder.
    std::vector<std::shared_ptr<engine::AudioClip>> audioClips;

    // The manager created last; reads as absent once its scene has gone.
    inline static engine::Ref<AudioMgr> Intance;

    // Starts the sound on a new source and returns at once. The sequence runs on the manager, so a
    // caller that goes away right after asking does not cut the sound short. `action` runs only for
    // ShortAudio, once its source has stopped and been removed.
    void Play(SoundIndex soundIndex, SoundType type, std::function<void()> action = {});
    [[nodiscard]] std::shared_ptr<engine::AudioClip> FindAudioClip(SoundIndex soundIndex) const;
    // The first source on the manager's object whose clip serves the index, or null.
    [[nodiscard]] engine::AudioSource* FindAudioSource(SoundIndex soundIndex) const;
    // Ends the looping sound registered under the index, if any.
    void Stop(SoundIndex soundIndex);
    // Destroys at once every audio source on every active object, not only the manager's.
    void Destroy();
    // One standard handheld vibration. The stored vibration setting is not consulted.
    void Vibrate();
    // One vibration when the stored "vibrate" setting is on (1, the default), as the settings
    // window shows it; nothing when it is off.
    void VibrateWhenOn();

    void Fields(engine::FieldVisitor& visit) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void Changevolume(float volume);
    engine::Sequence PlaySound(SoundIndex soundIndex, SoundType type, std::function<void()> action);
    // The registered source of the index; an entry whose source was destroyed is dropped.
    engine::AudioSource* LongAudioOf(SoundIndex soundIndex);

    float _volume = 1.0f;
    std::map<SoundIndex, engine::Ref<engine::AudioSource>> _longAudios;
};

[[nodiscard]] const char* SoundName(AudioMgr::SoundIndex soundIndex);

} // namespace skyline

/*
 * Gives each started sound its own AudioSource on the manager's object; a one-shot is waited on by
 * a coroutine and then removed. LongAudio sources are also kept in _longAudios, which Stop,
 * Changevolume and the duplicate test in PlaySound share. A source can be destroyed without the
 * map being told, so its readers test the reference and drop entries that have gone empty. Awake
 * loads the stored volume into _volume, and PlaySound hands that value to every new source.
 */
#include "game/audio/audio_mgr.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/device/handheld.h"
#include "engine/services/player_prefs.h"
#include "game/audio/prefs_key.h"
#include "game/data/stored_values.h"

namespace skyline {
namespace {

// NaN would also never equal the volume in use, so it would be applied again every frame.
float StoredVolume() { return StoredFloat(PrefsKey::volume, 1.0f, 0.0f, 1.0f); }

} // namespace

const char* SoundName(AudioMgr::SoundIndex soundIndex) {
    switch (soundIndex) {
    case AudioMgr::SoundIndex::Click:
        return "Click";
    case AudioMgr::SoundIndex::Drag:
        return "Drag";
    case AudioMgr::SoundIndex::Hit:
        return "Hit";
    case AudioMgr::SoundIndex::Ribbon:
        return "Ribbon";
    }
    return ""; // an index outside the list names no clip
}

void AudioMgr::Fields(engine::FieldVisitor& visit) {
    visit("audioClips", audioClips);
    visit("_volume", _volume);
}

void AudioMgr::Awake() {
    Intance = this;
    _volume = StoredVolume();
}

void AudioMgr::Update() {
    // One read and one comparison a frame; the looping sounds are walked only on a change.
    if (float stored = StoredVolume(); stored != _volume) {
        Changevolume(stored);
    }
}

void AudioMgr::Changevolume(float volume) {
    _volume = volume;
    // erase returns the entry after the removed one, so only the live branch steps forward;
    // advancing an erased iterator would be undefined.
    for (auto entry = _longAudios.begin(); entry != _longAudios.end();) {
        if (engine::AudioSource* source = entry->second.Get()) {
            source->SetVolume(volume);
            ++entry;
        } else {
            entry = _longAudios.erase(entry);
        }
    }
}

std::shared_ptr<engine::AudioClip> AudioMgr::FindAudioClip(SoundIndex soundIndex) const {
    const std::string_view name = SoundName(soundIndex);
    // Empty slots in the list are skipped, and of two clips with the same name the earlier one
    // wins.
    for (const auto& clip : audioClips) {
        if (clip && clip->Name() == name) {
            return clip;
        }
    }
    return nullptr;
}

engine::AudioSource* AudioMgr::FindAudioSource(SoundIndex soundIndex) const {
    const std::shared_ptr<engine::AudioClip> clip = FindAudioClip(soundIndex);
    for (engine::AudioSource* source : GetGameObject()->GetComponents<engine::AudioSource>()) {
        if (source->Clip() == clip) {
            return source;
        }
    }
    return nullptr;
}

engine::AudioSource* AudioMgr::LongAudioOf(SoundIndex soundIndex) {
    auto entry = _longAudios.find(soundIndex);
    if (entry == _longAudios.end()) {
        return nullptr;
    }
    if (engine::AudioSource* source = entry->second.Get()) {
        return source;
    }
    // Destroy() took the source but left the entry; it must not stand in for a live sound.
    _longAudios.erase(entry);
    return nullptr;
}

void AudioMgr::Play(SoundIndex soundIndex, SoundType type, std::function<void()> action) {
    StartCoroutine(PlaySound(soundIndex, type, std::move(action)));
}

// The arguments are taken by value because the coroutine outlives the Play call that passed them;
// references could dangle after the wait.
engine::Sequence AudioMgr::PlaySound(SoundIndex soundIndex, SoundType type, std::function<void()> action) {
    // A loop still alive under this index is left running, so a repeated request neither restarts
    // it nor stacks a second copy.
    if (type == SoundType::LongAudio && LongAudioOf(soundIndex)) {
        co_return;
    }
    engine::AudioSource* source = GetGameObject()->AddComponent<engine::AudioSource>();
    source->SetClip(FindAudioClip(soundIndex));
    source->SetVolume(_volume);
    source->SetLoop(type != SoundType::ShortAudio);
    source->Play();
    if (type == SoundType::LongAudio) {
        _longAudios[soundIndex] = source;
        co_return;
    }
    if (type != SoundType::ShortAudio) {
        co_return;
    }
    // Held as a Ref across the wait because Destroy() may remove the source meanwhile, which would
    // leave a raw pointer dangling. The wait tests the Ref first, so it also ends when the source
    // is gone.
    engine::Ref<engine::AudioSource> playing(source);
    co_await engine::WaitUntil{[playing] { return !playing || !playing->IsPlaying(); }};
    // A source destroyed before it finished (Destroy()) ends the sound without its action.
    if (engine::AudioSource* finished = playing.Get()) {
        engine::DestroyImmediate(finished);
        if (action) {
            action();
        }
    }
}

void AudioMgr::Stop(SoundIndex soundIndex) {
    // One-shots and BGM are never registered, so they play on.
    if (engine::AudioSource* source = LongAudioOf(soundIndex)) {
        engine::DestroyImmediate(source);
        _longAudios.erase(soundIndex);
    }
}

void AudioMgr::Destroy() {
    // Entries in _longAudios stay behind with empty references until LongAudioOf or Changevolume
    // next meets them.
    for (engine::AudioSource* source : engine::FindObjectsOfType<engine::AudioSource>()) {
        engine::DestroyImmediate(source);
    }
}

void AudioMgr::Vibrate() { engine::Handheld::Vibrate(); }

void AudioMgr::VibrateWhenOn() {
    if (engine::PlayerPrefs::GetInt(PrefsKey::vibrate, 1) == 1) {
        Vibrate();
    }
}

} // namespace skyline

/*
 * Plays the short click sound through whichever audio manager is current at the call.
 */
#include "game/ui/click_sound.h"

#include "game/audio/audio_mgr.h"

namespace skyline {

void PlayClick() {
    if (AudioMgr* audio = AudioMgr::Intance.Get()) {
        audio->Play(AudioMgr::SoundIndex::Click, AudioMgr::SoundType::ShortAudio);
    }
}

} // namespace skyline

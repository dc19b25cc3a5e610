/*
 * Follows an AudioSource through play, loop, stop, disabling, clip changes and copying, without a
 * sound device. Game time moves when a test steps the HeadlessWorld, and the HeadlessMixer records
 * the plays and channels that the source asks for. AudioWorld ties the two together for a test;
 * the last test puts its mixer in a scope of its own, to see the source outlive it. Where a test
 * takes no step between two checks, no clip can have run out in between, so a change must come
 * from the call made there.
 */
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/headless_mixer.h"
#include "engine/backend/headless/headless_world.h"
#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

#include <gtest/gtest.h>

#include <limits>

using namespace engine;

namespace {

// A mono clip of constant level. Its length is cut to whole frames: 1.0 s at the default rate is
// 44100 of them.
std::shared_ptr<AudioClip> Tone(double seconds, const char* name = "tone", int frequency = 44100) {
    auto frames = static_cast<std::size_t>(seconds * frequency);
    return AudioClip::Create(name, 1, frequency, std::vector<int16_t>(frames, 1000));
}

// A world with its own mixer, so channel counts start from zero.
struct AudioWorld {
    HeadlessWorld world;
    HeadlessMixer mixer;
    // Declared after the mixer it refers to, and so destroyed before it. Keep this order.
    ScopedMixer use{mixer};

    // The object's name is part of the warning that the disabled source test looks for.
    AudioSource* Source(std::shared_ptr<AudioClip> clip) {
        auto* source = CreateGameObject("speaker")->AddComponent<AudioSource>();
        source->SetClip(std::move(clip));
        return source;
    }
};

} // namespace

TEST(AudioSource, ClipStopsPlayingAfterItsLengthOfGameTime) {
    AudioWorld w;
    AudioSource* source = w.Source(Tone(0.3));
    w.world.Step();
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    w.world.StepFrames(17); // 0.283 s
    EXPECT_TRUE(source->IsPlaying());
    w.world.StepFrames(1); // 0.3 s, give or take the rounding of 18 summed frame times
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(w.mixer.Plays().size(), 1u);
    EXPECT_EQ(w.mixer.Plays()[0].clip, "tone");
}

TEST(AudioSource, LoopingSourcePlaysUntilStopped) {
    AudioWorld w;
    AudioSource* source = w.Source(Tone(0.3));
    w.world.Step();
    source->SetLoop(true);
    source->Play();
    // More than sixteen passes of the 0.3 s clip, so a source that ignored the loop flag would
    // have ended long before.
    w.world.StepSeconds(5.0);
    EXPECT_TRUE(source->IsPlaying());
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
}

TEST(AudioSource, LoopSwitchedOnRightAfterPlayKeepsItGoingAndOffLetsThePassFinish) {
    AudioWorld w;
    AudioSource* source = w.Source(Tone(0.3));
    w.world.Step();
    source->Play();
    source->SetLoop(true);
    w.world.StepSeconds(1.0); // 3.33 passes: 0.1 s into the fourth
    EXPECT_TRUE(source->IsPlaying());
    source->SetLoop(false);
    // The fourth pass runs from 0.9 s to 1.2 s. This step reaches 1.15 s, still inside it, and the
    // next one its end at 1.2 s.
    w.world.StepSeconds(0.15);
    EXPECT_TRUE(source->IsPlaying());
    w.world.StepSeconds(0.05);
    EXPECT_FALSE(source->IsPlaying());
}

TEST(AudioSource, LoopSwitchedOnAfterTheClipEndedDoesNotRestartIt) {
    AudioWorld w;
    AudioSource* source = w.Source(Tone(0.1));
    w.world.Step();
    source->Play();
    // Twice the clip's length, so the sound is over before the loop flag changes. The flag alone
    // must not bring it back; that takes another Play.
    w.world.StepSeconds(0.2);
    source->SetLoop(true);
    EXPECT_FALSE(source->IsPlaying());
}

TEST(AudioSource, EachSourceHasItsOwnChannelUntilDestroyed) {
    AudioWorld w;
    // Both sources share one clip, which shows that channels go by source and not by clip.
    auto click = Tone(0.1, "Click");
    AudioSource* a = w.Source(click);
    AudioSource* b = w.Source(click);
    w.world.Step();
    a->Play();
    b->Play();
    EXPECT_EQ(w.mixer.ChannelsPlaying(), 2);
    Destroy(a->GetGameObject());
    // The channel count is read after a step that follows Destroy. The 0.1 s clip has not run out
    // by then, so b must still be heard.
    w.world.Step();
    EXPECT_EQ(w.mixer.ChannelsInUse(), 1);
    EXPECT_TRUE(b->IsPlaying());
}

TEST(AudioSource, DisabledSourceRefusesToPlayAndDisablingStopsIt) {
    LogCapture log;
    ScopedQuietLog quiet;
    AudioWorld w;
    AudioSource* source = w.Source(Tone(1.0));
    w.world.Step();
    source->Play();
    // The clip lasts 1.0 s and no time passes here, so the silence comes from deactivating the
    // object. The single warning belongs to the Play after it.
    source->GetGameObject()->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "cannot play 'tone' on 'speaker'"), 1);
}

TEST(AudioSource, VolumeIsClampedAndReachesAPlayingSound) {
    LogCapture log;
    ScopedQuietLog quiet;
    AudioWorld w;
    AudioSource* source = w.Source(Tone(1.0));
    w.world.Step();
    source->SetVolume(0.5f);
    source->Play();
    EXPECT_EQ(w.mixer.Plays().back().volume, 0.5f);
    // Set while the sound plays: 3 is held at 1, -1 at 0, and NaN leaves 0 with one warning. The
    // mixer's own volume for channel 0 is read at the end, to see that the changes got past the
    // component.
    source->SetVolume(3.0f);
    EXPECT_EQ(source->Volume(), 1.0f);
    source->SetVolume(-1.0f);
    EXPECT_EQ(source->Volume(), 0.0f);
    source->SetVolume(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(source->Volume(), 0.0f);
    EXPECT_EQ(w.mixer.Volume(0), 0.0f);
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "not a number"), 1);
}

TEST(AudioSource, WithoutAClipPlaysNothing) {
    AudioWorld w;
    AudioSource* source = w.Source(nullptr);
    w.world.Step();
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
}

TEST(AudioSource, NewClipStopsTheOldOne) {
    AudioWorld w;
    AudioSource* source = w.Source(Tone(1.0));
    w.world.Step();
    source->Play();
    // The old clip had its full second left, and the new one does not start by itself.
    source->SetClip(Tone(1.0, "other"));
    EXPECT_FALSE(source->IsPlaying());
}

TEST(AudioSource, CopyKeepsTheSettingsButNotTheSound) {
    AudioWorld w;
    AudioSource* source = w.Source(Tone(1.0));
    source->SetVolume(0.25f);
    source->SetLoop(true);
    w.world.Step();
    source->Play();
    // Copied while the original is sounding. The copy shares the clip and takes over volume and
    // loop, but it begins silent; its own Play then takes a second channel beside the first.
    AudioSource* copy = Instantiate(*source);
    EXPECT_EQ(copy->Clip(), source->Clip());
    EXPECT_EQ(copy->Volume(), 0.25f);
    EXPECT_TRUE(copy->Loop());
    EXPECT_FALSE(copy->IsPlaying());
    copy->Play();
    EXPECT_EQ(w.mixer.ChannelsPlaying(), 2);
}

TEST(AudioSource, ChannelOfAMixerThatWasRemovedIsNeverTouched) {
    HeadlessWorld world;
    AudioSource* source = CreateGameObject("speaker")->AddComponent<AudioSource>();
    source->SetClip(Tone(1.0));
    world.Step();
    {
        HeadlessMixer mixer;
        // At the end of this block the ScopedMixer goes first and the mixer after it, while the
        // source still remembers a channel it was given there.
        ScopedMixer use(mixer);
        source->Play();
        EXPECT_TRUE(source->IsPlaying());
    }
    // The mixer is gone: the source reads silent, and playing again takes a channel of the current one.
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
}

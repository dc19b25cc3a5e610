// Sound through SDL_mixer on the dummy driver, which consumes samples in real time.
#include "engine/backend/window/sdl_mixer.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <thread>

namespace engine::window {
namespace {

using Clock = std::chrono::steady_clock;

// Builds a sine wave as interleaved 16-bit samples: 0.05 s at 44100 Hz in stereo is 2205 frames,
// so 4410 samples. The peak of 8000 stays well inside the 16-bit range. The sine advances per
// sample, not per frame, so in stereo the two sides are one step apart.
std::shared_ptr<AudioClip> Tone(float seconds, int frequency = 22050, int channels = 1) {
    std::vector<int16_t> samples;
    auto frames = static_cast<size_t>(seconds * float(frequency));
    for (size_t i = 0; i < frames * size_t(channels); ++i) {
        samples.push_back(static_cast<int16_t>(8000 * std::sin(float(i) * 0.05f)));
    }
    return AudioClip::Create("tone", channels, frequency, std::move(samples));
}

// Seconds until the channel stops, or a negative number when it still plays after the limit.
double SecondsUntilSilent(SdlMixer& mixer, int channel, double limit) {
    auto start = Clock::now();
    // The limit is tested only while the channel still plays, so a channel that is already quiet
    // gives a value near zero, not -1.
    while (mixer.IsPlaying(channel)) {
        mixer.Pump();
        double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        if (elapsed > limit) {
            return -1.0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}

TEST(SdlMixer, ClipPlaysForItsLengthAndThenEnds) {
    SdlMixer mixer;
    ASSERT_TRUE(mixer.Open());
    int channel = mixer.AcquireChannel();
    mixer.Play(channel, Tone(0.3f), false, 1.0f);
    EXPECT_TRUE(mixer.IsPlaying(channel));
    double seconds = SecondsUntilSilent(mixer, channel, 5.0);
    // The clip is 0.3 s long; the looser bound leaves room for timing differences. A timeout gives
    // -1, so it fails here too.
    EXPECT_GT(seconds, 0.2);
}

TEST(SdlMixer, LoopingClipPlaysUntilStoppedAndChannelsAreIndependent) {
    SdlMixer mixer;
    ASSERT_TRUE(mixer.Open());
    int loop = mixer.AcquireChannel();
    int other = mixer.AcquireChannel();
    ASSERT_NE(loop, other);
    auto shortClip = Tone(0.05f, 44100, 2);
    mixer.Play(loop, shortClip, true, 0.5f);
    mixer.Play(other, Tone(2.0f), false, 1.0f);
    // Six times the 50 ms clip, with no Pump in between, yet well short of the other channel's 2
    // s. So the loop must have gone round by itself, and the other channel goes quiet because of
    // Stop, not because its clip ran out.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(mixer.IsPlaying(loop));
    mixer.Stop(other);
    EXPECT_FALSE(mixer.IsPlaying(other));
    EXPECT_TRUE(mixer.IsPlaying(loop));
    mixer.Stop(loop);
    EXPECT_FALSE(mixer.IsPlaying(loop));
}

TEST(SdlMixer, MoreSourcesThanChannelsGrowTheMixer) {
    SdlMixer mixer;
    ASSERT_TRUE(mixer.Open());
    std::vector<int> channels;
    for (int i = 0; i < 40; ++i) {
        channels.push_back(mixer.AcquireChannel());
    }
    // std::unique compares neighbours only, so the numbers are sorted first; it returns the end
    // when no channel was handed out twice. After the sort, back() is the highest number, the one
    // played below.
    std::sort(channels.begin(), channels.end());
    EXPECT_EQ(std::unique(channels.begin(), channels.end()), channels.end());
    mixer.Play(channels.back(), Tone(1.0f), false, 1.0f);
    EXPECT_TRUE(mixer.IsPlaying(channels.back()));
}

TEST(SdlMixer, LoopSwitchedOnWhilePlayingKeepsGoingRoundAndOffLetsThePassFinish) {
    struct Case {
        const char* name;
        int onAfterMs;     // since Play; within 30 ms the clip restarts at once as a loop
        double loopingFor; // seconds it must keep going round before the loop is switched off
    };
    const Case cases[] = {
        {"on at once, off after going round", 5, 0.5},
        {"on later, off after going round", 60, 0.5},
        {"on later, off within the first pass", 60, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SdlMixer mixer;
        ASSERT_TRUE(mixer.Open());
        int channel = mixer.AcquireChannel();
        auto clip = Tone(0.15f);
        // Started once, then set to loop a little later: it must not end after its first pass.
        mixer.Play(channel, clip, false, 1.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(c.onAfterMs));
        mixer.SetLoop(channel, true);
        if (c.loopingFor > 0.0) {
            // The 0.5 s limit is more than three passes of the 0.15 s clip, and a negative result
            // means the channel was still playing when it ran out.
            EXPECT_LT(SecondsUntilSilent(mixer, channel, c.loopingFor), 0.0);
        }
        // Off again: what is playing finishes within one pass.
        mixer.SetLoop(channel, false);
        double seconds = SecondsUntilSilent(mixer, channel, 2.0);
        // Rules out the -1 of a timeout, which the upper bound alone would let through.
        EXPECT_GE(seconds, 0.0);
        EXPECT_LT(seconds, 0.4);
    }
}

TEST(SdlMixer, NullClipLeavesTheChannelQuiet) {
    SdlMixer mixer;
    ASSERT_TRUE(mixer.Open());
    int channel = mixer.AcquireChannel();
    mixer.Play(channel, Tone(1.0f), false, 1.0f);
    // Nearly all of the first clip is still to come, so the null clip has to silence the channel
    // itself.
    mixer.Play(channel, nullptr, false, 1.0f);
    EXPECT_FALSE(mixer.IsPlaying(channel));
}

TEST(SdlMixer, UnavailableDeviceFallsBackToTheDummyDriverWithOneWarning) {
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    // Copied now because setenv may invalidate the pointer from getenv. Later, previous is only
    // compared with null, to tell an unset variable from one that was set.
    std::string saved = previous != nullptr ? previous : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    LogCapture log;
    {
        // The inner scope destroys the mixer before the messages are counted, so anything it logs
        // while closing counts as well.
        ScopedQuietLog quiet;
        SdlMixer mixer;
        EXPECT_TRUE(mixer.Open());
        EXPECT_EQ(mixer.Driver(), "dummy");
        int channel = mixer.AcquireChannel();
        mixer.Play(channel, Tone(0.2f), false, 1.0f);
        EXPECT_TRUE(mixer.IsPlaying(channel));
    }
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "dummy driver"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    // Later tests in the same process would otherwise try to open the bogus driver.
    if (previous != nullptr) {
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
}

} // namespace
} // namespace engine::window

/*
 * Exercises AudioMgr's playing, stopping, volume and vibration against a silent mixer and a world
 * whose time the tests move by hand. MakeManager puts a manager with three short clips into an
 * empty scene; the tests then ask for sounds by index and type. Results are read from two places:
 * the AudioSource components on the manager's own object, and the mixer's journal, which still
 * counts a sound after its source has gone. A preference that a new manager should find must be
 * stored before MakeManager is called.
 */
#include "game/audio/audio_mgr.h"

#include "engine/audio/audio_source.h"
#include "engine/backend/headless/headless_world.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/device/handheld.h"
#include "engine/services/player_prefs.h"
#include "game/audio/audio_test_support.h"
#include "game/audio/prefs_key.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using skyline::AudioMgr;
using skyline::PrefsKey;
using Index = AudioMgr::SoundIndex;
using Type = AudioMgr::SoundType;

constexpr double ClickLength = 0.1;

// Member order matters: members are destroyed in reverse, so the world and its sources go first,
// then the mixer, and the scratch preferences last.
struct AudioMgrTest : ::testing::Test {
    game_testing::IsolatedPrefs prefs;
    game_testing::HeardSounds heard;
    engine::HeadlessWorld world;
    AudioMgr* audio = nullptr;

    // The scene is empty, but it gives the manager's object somewhere to live, and loading it
    // again clears that object away.
    void SetUp() override {
        world.GetRuntime().Scenes().RegisterScene("Game", [](engine::Scene&) {});
        world.GetRuntime().Scenes().LoadSceneNow("Game");
    }

    // Not part of SetUp, so that a test can store preferences first. The clips are filled in after
    // AddComponent, so they are not there yet while the component is being added.
    AudioMgr* MakeManager() {
        audio = engine::CreateGameObject("Audio")->AddComponent<AudioMgr>();
        audio->audioClips = {game_testing::MakeClip("Click", ClickLength),
                             game_testing::MakeClip("Drag", 0.3),
                             game_testing::MakeClip("Hit", 0.5)}; // no "Ribbon"
        return audio;
    }

    // Asks the object afresh on each call, in component order, which is the order the sounds were
    // started in. Pointers taken from an earlier result are good only while those sources live.
    [[nodiscard]] std::vector<engine::AudioSource*> Sources() const {
        return audio->GetGameObject()->GetComponents<engine::AudioSource>();
    }
};

TEST_F(AudioMgrTest, TwoClicksInOneFrameOverlapAndEachSourceGoesBeforeItsAction) {
    MakeManager();
    std::vector<std::size_t> sourcesLeftAtAction;
    // Records how many sources are left at the moment an action runs, which shows whether the
    // sound's own source went before or after it.
    auto action = [&] { sourcesLeftAtAction.push_back(Sources().size()); };
    audio->Play(Index::Click, Type::ShortAudio, action);
    audio->Play(Index::Click, Type::ShortAudio, action);

    EXPECT_EQ(Sources().size(), 2u);
    EXPECT_EQ(heard.Count("Click"), 2);
    for (engine::AudioSource* source : Sources()) {
        EXPECT_TRUE(source->IsPlaying());
        EXPECT_FALSE(source->Loop());
    }
    // Time reaches 0.05 s of a 0.1 s click, so neither action may have run yet.
    world.StepSeconds(ClickLength / 2);
    EXPECT_TRUE(sourcesLeftAtAction.empty());

    // Now 0.15 s have passed and both clicks are over. The first action sees only the other
    // click's source (1), the second sees none (0); removal after the action would give 2 and 1.
    world.StepSeconds(ClickLength);
    EXPECT_TRUE(Sources().empty());
    EXPECT_EQ(sourcesLeftAtAction, (std::vector<std::size_t>{1, 0}));
}

TEST_F(AudioMgrTest, StoredVolumeReachesRegisteredLoopsFromTheNextFrameOnly) {
    MakeManager();
    audio->Play(Index::Hit, Type::LongAudio);
    audio->Play(Index::Drag, Type::BGM);
    ASSERT_EQ(Sources().size(), 2u);
    engine::AudioSource* longSound = Sources()[0];
    engine::AudioSource* background = Sources()[1];
    EXPECT_FLOAT_EQ(longSound->Volume(), 1.0f); // nothing stored yet
    EXPECT_TRUE(background->Loop());

    engine::PlayerPrefs::SetFloat(PrefsKey::volume, 0.0f);
    // The new volume is stored, but no frame has run since, so this click still starts at 1.
    audio->Play(Index::Click, Type::ShortAudio); // started before the manager looked again
    EXPECT_FLOAT_EQ(Sources().back()->Volume(), 1.0f);
    world.Step();

    EXPECT_FLOAT_EQ(longSound->Volume(), 0.0f);
    // Background music keeps its volume; only the sound started as LongAudio follows the stored
    // value.
    EXPECT_FLOAT_EQ(background->Volume(), 1.0f);
    EXPECT_TRUE(longSound->IsPlaying());
    audio->Play(Index::Click, Type::ShortAudio);
    EXPECT_FLOAT_EQ(heard.Mixer().Plays().back().volume, 0.0f);
}

TEST_F(AudioMgrTest, ManagerTakesTheStoredVolumeWhenCreated) {
    engine::PlayerPrefs::SetFloat(PrefsKey::volume, 0.25f);
    MakeManager();
    audio->Play(Index::Drag, Type::ShortAudio);
    EXPECT_FLOAT_EQ(heard.Mixer().Plays().back().volume, 0.25f);
    EXPECT_EQ(AudioMgr::Intance.Get(), audio);
}

// A spoiled volume plays at a volume the game can use, says so once however many frames read it,
// and NaN, which equals nothing, no longer counts as a change every frame.
TEST_F(AudioMgrTest, StoredVolumeOfTheWrongTypeNaNOrOutOfRangeIsWarnedOnceAndReplaced) {
    // The lambdas capture nothing, so they convert to plain function pointers. The field heard is
    // the volume expected, not the one stored.
    struct Case {
        const char* name;
        void (*store)();
        float heard;
    };
    // A wrong type or NaN falls back to 1, even the integer 0, which is not read as silence.
    // Numbers out of range go to the nearer end: 7.5 to 1 and -0.5 to 0.
    const Case cases[] = {
        {"NaN", [] { engine::PlayerPrefs::SetFloat(PrefsKey::volume, std::nanf("")); }, 1.0f},
        {"string", [] { engine::PlayerPrefs::SetString(PrefsKey::volume, "loud"); }, 1.0f},
        {"int", [] { engine::PlayerPrefs::SetInt(PrefsKey::volume, 0); }, 1.0f},
        {"above 1", [] { engine::PlayerPrefs::SetFloat(PrefsKey::volume, 7.5f); }, 1.0f},
        {"negative", [] { engine::PlayerPrefs::SetFloat(PrefsKey::volume, -0.5f); }, 0.0f},
    };
    MakeManager();
    audio->Play(Index::Hit, Type::LongAudio);
    engine::AudioSource* loop = Sources()[0];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so the count of 1 below covers this case alone: three
        // frames and one Play read the bad value and together warn once.
        engine::LogCapture log;
        engine::ScopedQuietLog quiet;
        c.store();
        world.StepFrames(3);
        EXPECT_FLOAT_EQ(loop->Volume(), c.heard);
        audio->Play(Index::Click, Type::ShortAudio);
        EXPECT_FLOAT_EQ(heard.Mixer().Plays().back().volume, c.heard);
        EXPECT_EQ(log.CountContaining(engine::LogLevel::Warning, "\"volume\""), 1);
    }
}

TEST_F(AudioMgrTest, SecondLongRequestPlaysNothingUntilStopped) {
    MakeManager();
    audio->Play(Index::Hit, Type::LongAudio);
    audio->Play(Index::Hit, Type::LongAudio);
    EXPECT_EQ(Sources().size(), 1u);
    EXPECT_EQ(heard.Count("Hit"), 1);
    EXPECT_TRUE(Sources()[0]->Loop());

    // Hit lasts 0.5 s, so two seconds would have ended it four times over.
    world.StepSeconds(2.0); // a looping sound never ends by itself
    ASSERT_EQ(Sources().size(), 1u);
    EXPECT_TRUE(Sources()[0]->IsPlaying());

    audio->Stop(Index::Hit);
    EXPECT_TRUE(Sources().empty());
    audio->Play(Index::Hit, Type::LongAudio);
    EXPECT_EQ(Sources().size(), 1u);
    EXPECT_EQ(heard.Count("Hit"), 2);
}

TEST_F(AudioMgrTest, StopLeavesSoundsThatWereNotRegisteredAsLong) {
    MakeManager();
    audio->Play(Index::Hit, Type::BGM);
    audio->Play(Index::Drag, Type::ShortAudio);
    // Covers a looping sound of another type, a short sound, an index never played and one without
    // a clip; Stop must leave the sources alone for all four.
    for (Index index : {Index::Hit, Index::Drag, Index::Click, Index::Ribbon}) {
        audio->Stop(index);
    }
    ASSERT_EQ(Sources().size(), 2u);
    EXPECT_TRUE(Sources()[0]->IsPlaying());
    EXPECT_TRUE(Sources()[1]->IsPlaying());
}

TEST_F(AudioMgrTest, DestroyTakesEverySourceAndItsShortSoundsNeverFinish) {
    MakeManager();
    // A source on a different object, to show that Destroy reaches beyond the manager's own.
    engine::GameObject* elsewhere = engine::CreateGameObject("Speaker");
    elsewhere->AddComponent<engine::AudioSource>();
    int actions = 0;
    audio->Play(Index::Drag, Type::ShortAudio, [&] { ++actions; });
    audio->Play(Index::Hit, Type::LongAudio);

    audio->Destroy();
    EXPECT_TRUE(Sources().empty());
    EXPECT_EQ(elsewhere->GetComponent<engine::AudioSource>(), nullptr);
    // Longer than the 0.3 s Drag clip, so its action would have run by now if the sound were still
    // being followed.
    world.StepSeconds(1.0);
    EXPECT_EQ(actions, 0);
}

TEST_F(AudioMgrTest, LongEntriesLeftByDestroyNeverStandForALiveSound) {
    MakeManager();
    audio->Play(Index::Hit, Type::LongAudio);
    audio->Destroy();

    audio->Stop(Index::Hit); // the entry's source is gone: nothing to touch
    engine::PlayerPrefs::SetFloat(PrefsKey::volume, 0.5f);
    // Lets the manager apply the changed volume while its old long entry has no source behind it.
    world.Step();
    // The old entry must not make this look like a second request for a sound already playing,
    // which would start nothing.
    audio->Play(Index::Hit, Type::LongAudio);

    ASSERT_EQ(Sources().size(), 1u);
    EXPECT_TRUE(Sources()[0]->IsPlaying());
    EXPECT_FLOAT_EQ(Sources()[0]->Volume(), 0.5f);
    audio->Stop(Index::Hit);
    EXPECT_TRUE(Sources().empty());
}

TEST_F(AudioMgrTest, IndexWithoutAClipGetsASilentSource) {
    MakeManager();
    int actions = 0;
    audio->Play(Index::Ribbon, Type::ShortAudio, [&] { ++actions; });
    ASSERT_EQ(Sources().size(), 1u);
    EXPECT_EQ(audio->FindAudioClip(Index::Ribbon), nullptr);
    EXPECT_EQ(audio->FindAudioSource(Index::Ribbon), Sources()[0]);
    EXPECT_EQ(audio->FindAudioSource(Index::Click), nullptr);

    world.Step(); // the first test already finds it not playing
    EXPECT_TRUE(Sources().empty());
    EXPECT_EQ(actions, 1);

    audio->Play(Index::Ribbon, Type::LongAudio);
    world.StepSeconds(0.5);
    EXPECT_EQ(Sources().size(), 1u); // a silent loop stays registered
    audio->Stop(Index::Ribbon);
    EXPECT_TRUE(Sources().empty());
}

TEST_F(AudioMgrTest, ClipsAndSourcesAreFoundByNameInListAndComponentOrder) {
    MakeManager();
    auto secondClick = game_testing::MakeClip("Click", 1.0);
    audio->audioClips.insert(audio->audioClips.begin(), game_testing::MakeClip("click", 1.0)); // case counts
    audio->audioClips.push_back(secondClick);
    // The lower-case clip put in front moved the original Click from place 0 to 1, and the later
    // Click sits at the end, so the first exact match wins.
    EXPECT_EQ(audio->FindAudioClip(Index::Click), audio->audioClips[1]);

    audio->Play(Index::Drag, Type::BGM);
    audio->Play(Index::Click, Type::BGM);
    audio->Play(Index::Click, Type::BGM);
    // Source 0 plays Drag, and 1 and 2 both play Click; the earlier of the two is returned.
    EXPECT_EQ(audio->FindAudioSource(Index::Click), Sources()[1]);
}

TEST_F(AudioMgrTest, VibrationIgnoresTheStoredSetting) {
    MakeManager();
    engine::PlayerPrefs::SetInt(PrefsKey::vibrate, 0);
    // The count is shared by the whole program, so the test compares with its value beforehand,
    // not with zero.
    const int before = engine::Handheld::VibrationCount();
    engine::ScopedQuietLog quiet;
    audio->Vibrate();
    EXPECT_EQ(engine::Handheld::VibrationCount(), before + 1);
}

TEST_F(AudioMgrTest, InstanceReadsAbsentOnceItsSceneHasGone) {
    MakeManager();
    EXPECT_EQ(AudioMgr::Intance.Get(), audio);
    // Loading the scene again destroys the manager, so audio must not be used until MakeManager
    // sets it anew.
    world.GetRuntime().Scenes().LoadSceneNow("Game");
    EXPECT_EQ(AudioMgr::Intance.Get(), nullptr);
    MakeManager();
    EXPECT_EQ(AudioMgr::Intance.Get(), audio);
}

} // namespace

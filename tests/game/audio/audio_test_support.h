// Shared by the game's scene tests: a preference store of their own, a silent mixer whose journal
// says what was heard, and clips of a known length.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/headless_mixer.h"
#include "engine/audio/mixer.h"
#include "engine/services/player_prefs.h"
#include "engine/services/scratch_folder.h"
#include "engine/services/user_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

namespace game_testing {

// Points the store at a scratch folder of the test's own, removed afterwards, so a test starts
// with no entries whatever earlier tests stored or saved; the program's own folder is back afterwards.
class IsolatedPrefs {
public:
    IsolatedPrefs() : _previous(engine::UserDataDirectory()) {
        engine::SetUserDataDirectory(_folder.Path());
        engine::PlayerPrefs::Reload();
    }
    ~IsolatedPrefs() {
        engine::SetUserDataDirectory(_previous);
        engine::PlayerPrefs::Reload();
    }
    IsolatedPrefs(const IsolatedPrefs&) = delete;
    IsolatedPrefs& operator=(const IsolatedPrefs&) = delete;

private:
    engine::testing_support::ScratchFolder _folder;
    std::filesystem::path _previous;
};

// Declare before the world, so the world's sources are gone before the mixer is.
class HeardSounds {
public:
    HeardSounds() : _scoped(_mixer) {}

    [[nodiscard]] engine::HeadlessMixer& Mixer() { return _mixer; }
    [[nodiscard]] int Count(const std::string& clip) const {
        const auto& plays = _mixer.Plays();
        return static_cast<int>(
            std::count_if(plays.begin(), plays.end(), [&](const auto& p) { return p.clip == clip; }));
    }
    [[nodiscard]] int Total() const { return static_cast<int>(_mixer.Plays().size()); }

private:
    engine::HeadlessMixer _mixer;
    engine::ScopedMixer _scoped;
};

inline std::shared_ptr<engine::AudioClip> MakeClip(const std::string& name, double seconds) {
    constexpr int Rate = 8000;
    return engine::AudioClip::Create(name, 1, Rate,
                                     std::vector<int16_t>(static_cast<std::size_t>(seconds * Rate), 0));
}

} // namespace game_testing

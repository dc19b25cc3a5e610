#include "engine/services/player_prefs.h"
#include "engine/services/user_data.h"

#include "scratch_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace engine {
namespace {

using testing_support::ScratchFolder;

// Sets or clears an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name)) {
            _old = old;
        }
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~ScopedEnv() { _old ? ::setenv(_name, _old->c_str(), 1) : ::unsetenv(_name); }

private:
    const char* _name;
    std::optional<std::string> _old;
};

TEST(UserDataDirectoryTest, OverrideThenXdgThenHome) {
    const auto scratch = UserDataDirectory();
    ScopedEnv xdg("XDG_DATA_HOME", "/xdg/data");
    ScopedEnv home("HOME", "/home/player");
    SetUserDataDirectory({});
    EXPECT_EQ(UserDataDirectory(), "/xdg/data/skyline");
    {
        ScopedEnv relative("XDG_DATA_HOME", "relative/data"); // invalid by XDG's rules
        EXPECT_EQ(UserDataDirectory(), "/home/player/.local/share/skyline");
    }
    {
        ScopedEnv unset("XDG_DATA_HOME", nullptr);
        EXPECT_EQ(UserDataDirectory(), "/home/player/.local/share/skyline");
    }
    SetUserDataDirectory("/flag/dir");
    EXPECT_EQ(UserDataDirectory(), "/flag/dir");
    SetUserDataDirectory({});
    EXPECT_EQ(UserDataDirectory(), "/xdg/data/skyline");
    SetUserDataDirectory(scratch);
}

TEST(PlayerPrefsTest, StoreLivesInTheUserDataFolderAndReloadRereadsIt) {
    const auto scratch = UserDataDirectory();
    ScratchFolder folder;
    SetUserDataDirectory(folder.Path());
    PlayerPrefs::Reload();
    PlayerPrefs::SetInt("UnLockedStage", 3);
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_TRUE(std::filesystem::exists(folder / "prefs.json"));

    PlayerPrefs::SetInt("UnLockedStage", 9); // not saved: lost on reload
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("UnLockedStage"), 3);

    ScratchFolder other;
    SetUserDataDirectory(other.Path());
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("UnLockedStage"));
    SetUserDataDirectory(scratch);
    PlayerPrefs::Reload();
}

TEST(PlayerPrefsTest, SavedListenerHearsOnlySavesThatReachedTheFile) {
    const auto scratch = UserDataDirectory();
    ScratchFolder folder;
    int heard = 0;
    PlayerPrefs::SetSavedListener([&heard] { ++heard; });

    SetUserDataDirectory(folder.Path());
    PlayerPrefs::Reload();
    PlayerPrefs::SetInt("UnLockedStage", 3);
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(heard, 1);

    // A file where the folder should be: the save fails and nothing is reported as stored.
    SetUserDataDirectory(folder / "prefs.json" / "inside");
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_EQ(heard, 1);

    PlayerPrefs::SetSavedListener({});
    SetUserDataDirectory(folder.Path());
    PlayerPrefs::Reload();
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(heard, 1);
    SetUserDataDirectory(scratch);
    PlayerPrefs::Reload();
}

} // namespace
} // namespace engine

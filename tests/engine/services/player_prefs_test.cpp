#include "engine/core/log.h"
#include "engine/services/data_home_lock.h"
#include "engine/services/player_prefs.h"
#include "engine/services/user_data.h"

#include "scratch_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {
namespace {

using testing_support::ReadText;
using testing_support::ScratchFolder;

// Sets or clears an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    // The name pointer is kept as it is, so it must outlive the object; string literals do. The
    // old value is copied because a later setenv may overwrite the text getenv points to.
    ScopedEnv(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name)) {
            _old = old;
        }
        // A null value clears the variable.
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~ScopedEnv() { _old ? ::setenv(_name, _old->c_str(), 1) : ::unsetenv(_name); }

private:
    const char* _name;
    // Empty when the variable was not set, which differs from being set to an empty string.
    std::optional<std::string> _old;
};

// The store a first game left in the folder, "UnLockedStage" 3, as its file reads.
std::string FirstGamesStore(const ScratchFolder& folder) {
    PreferenceStore first(folder / "prefs.json");
    first.SetInt("UnLockedStage", 3);
    EXPECT_TRUE(first.Save());
    return ReadText(folder / "prefs.json");
}

TEST(UserDataDirectoryTest, OverrideThenXdgThenHome) {
    const auto scratch = UserDataDirectory();
    ScopedEnv xdg("XDG_DATA_HOME", "/xdg/data");
    ScopedEnv home("HOME", "/home/player");
    // Without an override, the environment variables decide.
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
    // The folder must change before the reload, or the store would stay with a scratch folder that
    // is about to go.
    SetUserDataDirectory(scratch);
    PlayerPrefs::Reload();
}

TEST(PlayerPrefsTest, SavedListenerHearsOnlySavesThatReachedTheFile) {
    const auto scratch = UserDataDirectory();
    ScratchFolder folder;
    int heard = 0;
    // The listener refers to a local counter, so it has to be removed before the test returns.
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
    // The save worked, but the listener had been removed, so the count stays at one.
    EXPECT_EQ(heard, 1);
    SetUserDataDirectory(scratch);
    PlayerPrefs::Reload();
}

TEST(PlayerPrefsTest, OpeningTheStoreRemovesTemporaryFilesOfASaveThatDied) {
    const auto scratch = UserDataDirectory();
    ScratchFolder folder;
    testing_support::WriteText(folder / "prefs.json.tmp-a1B2c3", "half a save");
    // This ending has seven characters where the removed file's has six, so a shared prefix alone
    // doesn't get a file deleted.
    testing_support::WriteText(folder / "prefs.json.tmp-notours", "someone else's");
    testing_support::WriteText(folder / "prefs.json", R"({"version": 1, "entries": {}})");
    SetUserDataDirectory(folder.Path());
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::Store().Count(), 0u);
    EXPECT_FALSE(std::filesystem::exists(folder / "prefs.json.tmp-a1B2c3"));
    EXPECT_TRUE(std::filesystem::exists(folder / "prefs.json.tmp-notours"));
    EXPECT_TRUE(std::filesystem::exists(folder / "prefs.json"));
    SetUserDataDirectory(scratch);
    PlayerPrefs::Reload();
}

// Two games on one data home used to save over each other; the second one now reads the first
// one's progress and leaves its store alone until the first has quit.
TEST(PlayerPrefsTest, SecondGameOnTheSameDataHomeNeverSavesOverTheFirst) {
    const auto scratch = UserDataDirectory();
    ScratchFolder folder;
    const std::string saved = FirstGamesStore(folder);

    int ready[2];
    int release[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(release), 0);
    const pid_t firstGame = ::fork();
    ASSERT_GE(firstGame, 0);
    if (firstGame == 0) {
        ::close(release[1]); // so the parent's close is seen as the end of the pipe
        DataHomeLock lock(folder.Path());
        const char state = lock.GetState() == DataHomeLock::State::Held ? 'y' : 'n';
        char ignored = 0;
        ::_exit(::write(ready[1], &state, 1) == 1 && ::read(release[0], &ignored, 1) >= 0 ? 0 : 1);
    }
    char state = 0;
    ASSERT_EQ(::read(ready[0], &state, 1), 1);
    ASSERT_EQ(state, 'y');

    SetUserDataDirectory(folder.Path());
    PlayerPrefs::Reload();
    {
        LogCapture log;
        ScopedQuietLog quiet;
        EXPECT_EQ(PlayerPrefs::GetInt("UnLockedStage"), 3) << "the second game still plays the progress";
        EXPECT_EQ(log.CountContaining(LogLevel::Warning, "process " + std::to_string(firstGame)), 1);
        PlayerPrefs::SetInt("UnLockedStage", 9);
        EXPECT_FALSE(PlayerPrefs::Save());
        EXPECT_EQ(PlayerPrefs::GetInt("UnLockedStage"), 9) << "kept in memory";
        EXPECT_EQ(log.Lines().size(), 1u);
    }
    EXPECT_EQ(ReadText(folder / "prefs.json"), saved);

    ::close(release[1]);
    int status = 0;
    ::waitpid(firstGame, &status, 0);
    EXPECT_EQ(status, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    ::close(release[0]);

    PlayerPrefs::Reload(); // the first game has quit: the folder is free
    PlayerPrefs::SetInt("UnLockedStage", 4);
    EXPECT_TRUE(PlayerPrefs::Save());
    SetUserDataDirectory(scratch);
    PlayerPrefs::Reload();
}

// Points the store at a folder for one test, and back at the suite's scratch folder afterwards.
class HomeAt {
public:
    explicit HomeAt(const std::filesystem::path& folder) : _scratch(UserDataDirectory()) {
        SetUserDataDirectory(folder);
        PlayerPrefs::Reload();
    }
    ~HomeAt() {
        SetUserDataDirectory(_scratch);
        PlayerPrefs::Reload();
    }
    HomeAt(const HomeAt&) = delete;
    HomeAt& operator=(const HomeAt&) = delete;

private:
    std::filesystem::path _scratch;
};

constexpr const char* kReadOnlyWords = "keeps what changes in memory and does not save it";

// The lock is on the folder itself: nothing planted where a lock file used to be can stop it.
TEST(PlayerPrefsTest, WhatSitsAtTheOldLockFileCannotKeepTheHomeFromBeingHeld) {
    ScratchFolder folder;
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> plant;
    };
    const Case cases[] = {
        {"a directory", [](const std::filesystem::path& at) { std::filesystem::create_directory(at); }},
        {"a dangling link",
         [](const std::filesystem::path& at) { std::filesystem::create_symlink("nowhere", at); }},
        {"a FIFO", [](const std::filesystem::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto home = folder / c.name;
        std::filesystem::create_directories(home);
        c.plant(home / "skyline.lock");
        HomeAt at(home);
        LogCapture log;
        PlayerPrefs::SetInt("UnLockedStage", 2);
        EXPECT_TRUE(PlayerPrefs::Save());
        EXPECT_FALSE(PlayerPrefs::IsReadOnly());
        EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
        EXPECT_NE(ReadText(home / "prefs.json").find("UnLockedStage"), std::string::npos);
        // And a second game on it still finds it held.
        EXPECT_EQ(DataHomeLock(home).GetState(), DataHomeLock::State::HeldElsewhere);
    }
}

TEST(PlayerPrefsTest, AGameThatCanTakeNoLockPlaysReadOnlyWithTheOneWarning) {
    ScratchFolder folder;
    testing_support::WriteText(folder / "file", "not a folder");
    HomeAt at(folder / "file" / "home");
    LogCapture log;
    ScopedQuietLog quiet;
    PlayerPrefs::SetInt("UnLockedStage", 2);
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_TRUE(PlayerPrefs::IsReadOnly());
    EXPECT_EQ(PlayerPrefs::GetInt("UnLockedStage"), 2) << "kept in memory";
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].text.find("cannot open the data home"), std::string::npos)
        << log.Lines()[0].text;
    EXPECT_NE(log.Lines()[0].text.find(kReadOnlyWords), std::string::npos) << log.Lines()[0].text;
}

// Game B started first; the home was deleted and made again, and game A holds the new one. B's
// next save would have put its old progress over A's win.
TEST(PlayerPrefsTest, AHomeReplacedWhileTheGameRunsIsNeverSavedOver) {
    ScratchFolder folder;
    const auto home = folder / "home";
    std::filesystem::create_directories(home);
    HomeAt gameB(home);
    PlayerPrefs::SetInt("volume", 1);
    ASSERT_TRUE(PlayerPrefs::Save());

    std::filesystem::rename(home, folder / "deleted");
    std::filesystem::create_directories(home);
    DataHomeLock gameA(home);
    ASSERT_EQ(gameA.GetState(), DataHomeLock::State::Held);
    {
        PreferenceStore storeA(home / "prefs.json");
        storeA.SetString("0", "city");
        storeA.SetInt("UnLockedStage", 1);
        ASSERT_TRUE(storeA.Save());
    }
    const std::string won = ReadText(home / "prefs.json");

    LogCapture log;
    ScopedQuietLog quiet;
    PlayerPrefs::SetInt("volume", 0);
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_EQ(ReadText(home / "prefs.json"), won);
    EXPECT_EQ(PlayerPrefs::GetInt("volume"), 0) << "kept in memory";
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].text.find("was removed or replaced while this game ran"), std::string::npos)
        << log.Lines()[0].text;
    EXPECT_NE(log.Lines()[0].text.find(kReadOnlyWords), std::string::npos);
}

// The switch any other mechanism uses (the browser's lock across tabs): said once, then quiet.
TEST(PlayerPrefsTest, MakeReadOnlyStopsEverySaveAndSaysSoOnce) {
    ScratchFolder folder;
    HomeAt at(folder.Path());
    PlayerPrefs::SetInt("UnLockedStage", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    LogCapture log;
    ScopedQuietLog quiet;
    PlayerPrefs::MakeReadOnly("another tab holds this page's progress");
    PlayerPrefs::MakeReadOnly("another tab holds this page's progress");
    PlayerPrefs::SetInt("UnLockedStage", 5);
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_TRUE(PlayerPrefs::IsReadOnly());
    EXPECT_NE(ReadText(folder / "prefs.json").find("\"value\": 1"), std::string::npos);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, std::string("PREFS: another tab holds this page's progress; this game ") +
                                       "plays with the progress it reads there, " + kReadOnlyWords);
}

// A browser tab knows from the page's own lock that another tab holds the stored progress, which the
// lock file in its folder in memory cannot see; the store then behaves as beside a second game.
TEST(PlayerPrefsTest, APlatformsWordThatAnotherGameHoldsTheHomeKeepsTheStoreFromSaving) {
    const auto scratch = UserDataDirectory();
    ScratchFolder folder;
    const std::string saved = FirstGamesStore(folder);
    SetUserDataDirectory(folder.Path());
    PlayerPrefs::SetHeldElsewhere("another Skyline tab is using the stored progress");
    PlayerPrefs::Reload();
    int heard = 0;
    PlayerPrefs::SetSavedListener([&heard] { ++heard; });
    {
        LogCapture log;
        ScopedQuietLog quiet;
        EXPECT_EQ(PlayerPrefs::GetInt("UnLockedStage"), 3);
        EXPECT_EQ(log.CountContaining(LogLevel::Warning, "another Skyline tab is using the stored progress; "
                                                         "this game plays with the progress it reads there"),
                  1);
        PlayerPrefs::SetInt("UnLockedStage", 9);
        EXPECT_FALSE(PlayerPrefs::Save());
        PlayerPrefs::Reload(); // the platform's word outlasts a reload
        EXPECT_FALSE(PlayerPrefs::Save());
    }
    EXPECT_EQ(ReadText(folder / "prefs.json"), saved);
    EXPECT_EQ(heard, 0) << "nothing is carried further from a store that did not save";

    PlayerPrefs::SetHeldElsewhere({});
    PlayerPrefs::Reload();
    PlayerPrefs::SetInt("UnLockedStage", 4);
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(heard, 1);
    PlayerPrefs::SetSavedListener({});
    SetUserDataDirectory(scratch);
    PlayerPrefs::Reload();
}

} // namespace
} // namespace engine

/*
 * Exercises the publisher SDK over a headless world, where time passes only when a test steps it,
 * so "on a later frame" can be checked exactly. A test registers listeners, calls Init or
 * LevelCompleted, sees that nothing has been answered yet, then steps and counts the calls. Level
 * notices are followed to two outputs: the captured log and events.jsonl in the user data folder.
 * The fixture gives each test its own folder and points the preference store at it, because a home
 * held by another game also stops the SDK from recording.
 */
#include "engine/services/publisher_sdk.h"

#include "engine/backend/headless/headless_world.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/services/data_home_lock.h"
#include "engine/services/player_prefs.h"
#include "engine/services/user_data.h"
#include "scratch_folder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <functional>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

using testing_support::ReadText;
using testing_support::ScratchFolder;
using testing_support::WriteText;

// The members are initialised before the constructor body runs, so previousUserData holds the
// earlier folder by the time the body redirects to home. The destructor body runs before the
// members go, so the store has left home while that object still exists.
struct SdkWorld : ::testing::Test {
    SdkWorld() {
        SetUserDataDirectory(home.Path());
        PlayerPrefs::Reload();
    }
    // Back to the test program's scratch folder, never to the developer's real one.
    ~SdkWorld() override {
        SetUserDataDirectory(previousUserData);
        PlayerPrefs::Reload();
    }

    std::filesystem::path previousUserData = UserDataDirectory();
    ScratchFolder home;
    HeadlessWorld world;
    PublisherSdk& sdk = PublisherSdk::GetAPI();
};

// Starts the SDK from inside a frame, the way the boot scene does.
class Booter : public Component {
public:
    // Must be set before the first step: Start hands it to listeners that write through it.
    int* readyCalls = nullptr;

protected:
    // Registers one listener on each side of Init, with different weights: 1 for the earlier, 10
    // for the later. A total of 11 means both ran once; 1 would mean the later one was lost, and
    // 12 that the earlier one ran twice.
    void Start() override {
        auto& sdk = PublisherSdk::GetAPI();
        sdk.AddReadyListener([this] { ++*readyCalls; });
        sdk.Init();
        sdk.AddReadyListener([this] { *readyCalls += 10; });
    }
};

TEST_F(SdkWorld, ReadinessIsReportedOnceOnAFrameAfterInit) {
    int calls = 0;
    auto* booter = CreateGameObject("Boot")->AddComponent<Booter>();
    booter->readyCalls = &calls;
    world.Step(); // Start inits
    EXPECT_EQ(calls, 0) << "not during the frame of Init";
    EXPECT_FALSE(sdk.IsReady());
    world.Step();
    EXPECT_EQ(calls, 11);
    EXPECT_TRUE(sdk.IsReady());

    // A listener added once the SDK is ready is still called, but from a later frame and not from
    // inside AddReadyListener. Three frames are stepped so that a repeated call would show as
    // well.
    int late = 0;
    sdk.AddReadyListener([&] { ++late; });
    EXPECT_EQ(late, 0);
    world.StepFrames(3);
    EXPECT_EQ(late, 1);
    EXPECT_EQ(calls, 11);
}

TEST_F(SdkWorld, InitBetweenFramesAndASecondInitReportReadinessOnce) {
    LogCapture log;
    int calls = 0;
    sdk.AddReadyListener([&] { ++calls; });
    sdk.Init(PublisherSdk::Parameters{{"channel", "test"}});
    sdk.Init();
    // One warning across both calls: a second Init is reported, and it does not lead to a second
    // readiness call below.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_EQ(calls, 0);
    world.StepFrames(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(SdkWorld, WithoutInitItNeverBecomesReady) {
    int calls = 0;
    sdk.AddReadyListener([&] { ++calls; });
    world.StepFrames(10);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(sdk.IsReady());
}

TEST_F(SdkWorld, EachLevelCompletedNoticeIsOneJsonLineAndOneLogLine) {
    sdk.Init();
    world.Step();
    LogCapture log;
    int answered = 0;
    sdk.LevelCompleted(0);
    // The level is too large for 32 bits; cut to 32 it would read 705032704. The quotes in the
    // name check that it is escaped in the JSON.
    sdk.LevelCompleted(
        5000000000LL, [&] { ++answered; }, "Downtown \"East\"");
    EXPECT_EQ(answered, 0) << "the answer comes on a later frame";
    world.Step();
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(log.CountContaining(LogLevel::Info, "SDK: level completed 0"), 1);
    EXPECT_EQ(log.CountContaining(LogLevel::Info, "SDK: level completed 5000000000"), 1);

    std::istringstream lines(ReadText(home / "events.jsonl"));
    std::vector<nlohmann::json> events;
    // Parses line by line, so an event spread over two lines, or two events on one, would throw
    // here and fail the test.
    for (std::string line; std::getline(lines, line);) {
        events.push_back(nlohmann::json::parse(line));
    }
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["event"], "level_completed");
    EXPECT_EQ(events[0]["level"], 0);
    EXPECT_TRUE(events[0]["name"].is_null());
    EXPECT_EQ(events[1]["level"].get<std::int64_t>(), 5000000000LL);
    EXPECT_EQ(events[1]["name"], "Downtown \"East\"");
}

// What may sit at the log's path: the notice is never written through a link, never waits on a
// FIFO, and each refusal is one error line; the answer comes all the same.
TEST_F(SdkWorld, ANoticeThatCannotBeRecordedIsLoggedAndStillAnswered) {
    sdk.Init();
    const auto log = home / "events.jsonl";
    const std::string startup = "export PATH=/usr/bin\n";
    WriteText(home / "profile", startup);
    struct Case {
        const char* name;
        std::function<void()> plant;
        const char* says;
    };
    // Descriptor of the FIFO's reading end while that case runs; -1 means there is none to close.
    int reader = -1;
    const Case cases[] = {
        {"a directory", [&] { std::filesystem::create_directory(log); }, "Is a directory"},
        {"a FIFO nobody reads", [&] { ASSERT_EQ(::mkfifo(log.c_str(), 0600), 0); },
         "No such device or address"},
        {"a FIFO that is read",
         [&] {
             ASSERT_EQ(::mkfifo(log.c_str(), 0600), 0);
             // O_NONBLOCK lets this open return although nobody writes yet. With a reader present,
             // a non-blocking open for writing succeeds, so the refusal has to come from the check
             // of the file type instead of from the open, as it does in the case before.
             reader = ::open(log.c_str(), O_RDONLY | O_NONBLOCK);
         },
         "it is not a regular file"},
        {"a link to a start-up file", [&] { std::filesystem::create_symlink(home / "profile", log); },
         "it is a symbolic link"},
        {"a dangling link", [&] { std::filesystem::create_symlink(home / "planted", log); },
         "it is a symbolic link"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case planted. For a link, remove_all deletes the link and not
        // its target, so the profile file survives for the check at the end.
        std::filesystem::remove_all(log);
        c.plant();
        // A fresh capture for each case, so the count of one error covers this case alone.
        LogCapture captured;
        ScopedQuietLog quiet;
        bool answered = false;
        sdk.LevelCompleted(3, [&] { answered = true; });
        world.Step();
        EXPECT_TRUE(answered);
        EXPECT_EQ(captured.Count(LogLevel::Error), 1);
        EXPECT_EQ(captured.CountContaining(LogLevel::Error, c.says), 1);
        if (reader >= 0) {
            ::close(reader);
            reader = -1;
        }
    }
    // Checked after all the cases: writing through the first link would have changed profile, and
    // writing through the dangling one would have created planted.
    EXPECT_EQ(ReadText(home / "profile"), startup);
    EXPECT_FALSE(std::filesystem::exists(home / "planted"));
}

// The second game on a data home writes nothing there, the SDK's log included.
TEST_F(SdkWorld, AGameThatLeavesItsHomeReadOnlyRecordsNoNotice) {
    // Plays the first game from within this process; a lock held through another DataHomeLock
    // object counts as held elsewhere even here. It has to stay alive until the notice has been
    // handled.
    DataHomeLock firstGame(home.Path());
    LogCapture captured;
    ScopedQuietLog quiet;
    PlayerPrefs::Reload();
    sdk.Init();
    sdk.LevelCompleted(2);
    world.Step();
    // The notice still reaches the log, and leaving the file unwritten counts as normal behaviour,
    // not as an error.
    EXPECT_EQ(captured.CountContaining(LogLevel::Info, "SDK: level completed 2"), 1);
    EXPECT_EQ(captured.Count(LogLevel::Error), 0);
    EXPECT_FALSE(std::filesystem::exists(home / "events.jsonl"));
}

} // namespace
} // namespace engine

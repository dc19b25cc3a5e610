// What a --script path may lead to: a regular file or a pipe is read, within bounds; anything else is
// refused before a byte is read, with one line saying why.
#include "engine/automation/script_runner.h"
#include "engine/services/scratch_folder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>

namespace engine::automation {
namespace {

using testing_support::ScratchFolder;
using testing_support::WriteText;

std::string PipePath(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

TEST(ScriptFile, ARegularFileOrAPipeIsReadLineByLine) {
    ScratchFolder folder;
    WriteText(folder / "play.txt", "{\"do\":\"state\"}\n# a comment\n{\"do\":\"frames\",\"count\":2}");
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    const std::string text = "{\"do\":\"state\"}\n\n{\"do\":\"frames\",\"count\":2}\n";
    ASSERT_EQ(::write(ends[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
    ::close(ends[1]); // as a shell's process substitution leaves it once its command is done
    for (const std::string& path : {(folder / "play.txt").string(), PipePath(ends[0])}) {
        SCOPED_TRACE(path);
        std::string error;
        const std::optional<Script> script = LoadScriptFile(path, error);
        ASSERT_TRUE(script.has_value()) << error;
        ASSERT_EQ(script->lines.size(), 2u);
        EXPECT_EQ(script->lines[1].number, 3);
        EXPECT_TRUE(script->unusable.empty());
    }
    ::close(ends[0]);
}

TEST(ScriptFile, WhatIsNoScriptIsRefusedSayingWhy) {
    ScratchFolder folder;
    std::filesystem::create_directories(folder / "folder");
    // A device that streams without end, made here: a test never aims at a node under /dev.
    const bool device = ::mknod((folder / "zero").c_str(), S_IFCHR | 0600, makedev(1, 5)) == 0;
    struct Case {
        std::string path;
        const char* says;
    };
    std::vector<Case> cases = {
        {(folder / "missing.txt").string(), "No such file or directory"},
        {(folder / "folder").string(), "it is a directory"},
    };
    if (device) {
        cases.push_back({(folder / "zero").string(), "it is a device"});
    } else {
        ADD_FAILURE() << "no device node could be made in the test's folder (tests run as root)";
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string error;
        EXPECT_FALSE(LoadScriptFile(c.path, error).has_value());
        EXPECT_NE(error.find("cannot read the script '" + c.path + "': " + c.says), std::string::npos)
            << error;
    }
}

// /dev/zero through a pipe: the read stops at the bound, not when memory runs out.
TEST(ScriptFile, AnEndlessPipeIsCutOffAtTheBound) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    std::thread writer([fd = ends[1]] {
        // The reader closes its end when it gives up: the write then fails, and must not kill us.
        sigset_t pipeSignal;
        sigemptyset(&pipeSignal);
        sigaddset(&pipeSignal, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipeSignal, nullptr);
        const std::vector<char> zeros(1 << 16, '\0');
        while (::write(fd, zeros.data(), zeros.size()) > 0) {
        }
        ::close(fd);
    });
    std::string error;
    const std::optional<Script> script = LoadScriptFile(PipePath(ends[0]), error);
    ::close(ends[0]);
    writer.join();
    EXPECT_FALSE(script.has_value());
    EXPECT_NE(error.find("it is larger than 64 MiB"), std::string::npos) << error;
}

TEST(ScriptFile, ALineLongerThanTheBoundMakesTheScriptUnusable) {
    ScratchFolder folder;
    WriteText(folder / "long.txt", "{\"do\":\"state\"}\n{\"do\":\"state\",\"x\":\"" +
                                       std::string(kLongestScriptLine, 'x') + "\"}\n{\"do\":\"state\"}\n");
    std::string error;
    const std::optional<Script> script = LoadScriptFile(folder / "long.txt", error);
    ASSERT_TRUE(script.has_value()) << error;
    ASSERT_EQ(script->unusable.size(), 1u);
    EXPECT_EQ(script->unusable[0].number, 2);
    EXPECT_EQ(script->unusable[0].error, "line 2 is longer than 1 MiB");
    EXPECT_EQ(script->lines.size(), 2u);
}

} // namespace
} // namespace engine::automation

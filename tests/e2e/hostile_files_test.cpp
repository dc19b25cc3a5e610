// Paths that lead to what is no file of ours, as the real binary meets them: a script that is a
// folder, a device or an endless stream, a script line with a NUL or nested past any bound, a
// screenshot aimed at a FIFO or a device node. Each is refused with one line and its exit code;
// nothing sits there changed afterwards.
#include "e2e/skyline_process.h"
#include "engine/services/scratch_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <functional>
#include <string>

namespace {

using engine::testing_support::ScratchFolder;
using engine::testing_support::WriteText;

int LinesWith(const std::string& log, const std::string& fragment) {
    int count = 0;
    for (std::size_t at = log.find(fragment); at != std::string::npos; at = log.find(fragment, at + 1)) {
        ++count;
    }
    return count;
}

TEST(HostileFiles, AScriptThatIsNoScriptExitsWithTwoAndOneLine) {
    ScratchFolder folder;
    const auto script = folder / "script";
    struct Case {
        const char* name;
        std::function<std::string()> make; // the --script argument
        const char* says;
    };
    const Case cases[] = {
        {"a directory",
         [&] {
             std::filesystem::create_directories(script);
             return script.string();
         },
         "it is a directory"},
        {"a device that streams zeros",
         [&] {
             EXPECT_EQ(::mknod(script.c_str(), S_IFCHR | 0600, makedev(1, 5)), 0) << "tests run as root";
             return script.string();
         },
         "it is a device"},
        // A pipe that never ends, as a shell's process substitution gives one.
        {"an endless pipe", [] { return std::string("<(yes x | tr -d '\\n')"); }, "it is larger than 64 MiB"},
        {"a NUL inside a line",
         [&] {
             WriteText(script, std::string("{\"do\":\"frames\",\"count\":1}\0{\"do\":\"bogus\"}\n", 41));
             return script.string();
         },
         "a NUL byte at offset 25"},
        {"a line nested past any bound",
         [&] {
             WriteText(script, "{\"do\":\"expect\",\"path\":\"frame\",\"equals\":" +
                                   std::string(100'000, '[') + std::string(100'000, ']') + "}\n");
             return script.string();
         },
         "nested deeper than 512 levels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(script);
        const std::string argument = c.make();
        const e2e::ProcessRun run =
            e2e::RunCommand("bash -c \"" + std::string(SKYLINE_BINARY) + " --headless --data-home '" +
                                (folder / "home").string() + "' --script " + argument + "\"",
                            folder / "log.txt");
        EXPECT_EQ(run.exitCode, 2) << run.Trouble();
        EXPECT_EQ(LinesWith(run.log, c.says), 1) << run.log;
        EXPECT_EQ(LinesWith(run.log, "ERROR: "), 1) << run.log;
    }
}

TEST(HostileFiles, AScreenshotReplacesNothingButARegularFile) {
    ScratchFolder folder;
    const auto shot = folder / "shot.png";
    struct Case {
        const char* name;
        std::function<void()> plant;
    };
    const Case cases[] = {
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(shot.c_str(), 0600), 0); }},
        {"a device node", [&] { ASSERT_EQ(::mknod(shot.c_str(), S_IFCHR | 0600, makedev(1, 3)), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(shot);
        c.plant();
        struct stat before {};
        ::lstat(shot.c_str(), &before);
        // In the window, offscreen; its GL driver's threads trip the leak checker at exit (tests/window).
        const e2e::ProcessRun run = e2e::RunCommand(
            "ASAN_OPTIONS=detect_leaks=0 " + std::string(SKYLINE_BINARY) + " --window 60x130 --data-home '" +
                (folder / "home").string() + "' --screenshot '" + shot.string() + "'",
            folder / "log.txt");
        EXPECT_EQ(run.exitCode, 1) << run.Trouble();
        EXPECT_EQ(LinesWith(run.log, "only a regular file is replaced"), 1) << run.log;
        struct stat after {};
        ASSERT_EQ(::lstat(shot.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode, before.st_mode);
    }
}

} // namespace

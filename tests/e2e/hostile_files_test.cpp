// Paths that lead to what is no file of ours, as the real binary meets them: a script that is a
// folder, a device or an endless stream, a script line with a NUL or nested past any bound. Each is
// refused with one line and its exit code.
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

} // namespace

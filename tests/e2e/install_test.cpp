// The installed game: `cmake --install` into a fresh prefix gives a tree that runs from anywhere,
// reading the data installed beside it, with its desktop entry, icons and AppStream metadata.
#include "e2e/skyline_process.h"

#include "engine/services/scratch_folder.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using e2e::RunCommand;

constexpr const char* AppId = "io.skyline.Skyline";

// A file that cannot be opened gives an empty string, so a missing file shows up as a failed check
// on its text rather than as an exception.
std::string ReadText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Googletest builds a new fixture for each test, so each one installs into a prefix of its own and
// may change the installed files without disturbing the other.
struct InstalledTree : ::testing::Test {
    engine::testing_support::ScratchFolder folder;
    fs::path prefix = folder / "prefix";

    void SetUp() override {
        const auto install = RunCommand(std::string(SKYLINE_CMAKE) + " --install " + SKYLINE_BUILD_DIR +
                                            " --prefix " + prefix.string() + " >/dev/null",
                                        folder / "install.log");
        // A fatal failure here also keeps the test body from running, so no check is made on a
        // half-installed tree.
        ASSERT_EQ(install.exitCode, 0) << install.Trouble();
    }
};

} // namespace

TEST_F(InstalledTree, HoldsTheGameItsDataTheDesktopEntryTheIconsAndTheMetadata) {
    EXPECT_TRUE(fs::is_regular_file(prefix / "bin/skyline"));
    EXPECT_TRUE(fs::is_regular_file(prefix / "share/skyline/data/Config/json/tbstage.json"));

    const std::string desktop = ReadText(prefix / "share/applications" / (std::string(AppId) + ".desktop"));
    // The newline in the pattern pins the end of the value: "Exec=skyline --windowed" would not
    // match.
    EXPECT_NE(desktop.find("Exec=skyline\n"), std::string::npos) << desktop;
    EXPECT_NE(desktop.find(std::string("Icon=") + AppId + "\n"), std::string::npos) << desktop;

    for (const char* size : {"48x48", "128x128", "256x256"}) {
        const std::string png =
            ReadText(prefix / "share/icons/hicolor" / size / "apps" / (std::string(AppId) + ".png"));
        // These eight bytes are the signature that opens any PNG file. On an empty text substr
        // gives an empty string, so a missing icon fails the comparison without throwing.
        EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n") << size;
    }

    const std::string metainfo = ReadText(prefix / "share/metainfo" / (std::string(AppId) + ".metainfo.xml"));
    EXPECT_NE(metainfo.find(std::string("<id>") + AppId + "</id>"), std::string::npos);
    // The closing quote belongs to the pattern, so version 1.2 is not found in 1.20. The tag is
    // left open because other attributes may follow.
    EXPECT_NE(metainfo.find("<release version=\"" SKYLINE_VERSION "\""), std::string::npos);
}

TEST_F(InstalledTree, RunsFromAnotherFolderOnTheDataInstalledBesideIt) {
    // The installed table is told apart from the source tree's by a stage name of its own.
    const fs::path table = prefix / "share/skyline/data/Config/json/tbstage.json";
    nlohmann::json stages = nlohmann::json::parse(ReadText(table));
    stages.at(0)["Name"] = "Installed copy";
    // The temporary stream is flushed and closed at the end of this statement, so the whole table
    // is on disk before the game starts.
    std::ofstream(table) << stages.dump();

    engine::testing_support::WriteText(
        folder / "script.txt", "{\"do\":\"wait\",\"seconds\":3}\n"
                               "{\"do\":\"expect\",\"path\":\"scene\",\"equals\":\"Game\"}\n"
                               "{\"do\":\"expect\",\"path\":\"stage.name\",\"equals\":\"Installed copy\"}\n");
    // No --data-dir is passed, and starting from / keeps a relative path from reaching the source
    // or build tree by luck. The game has to find the installed table by itself.
    const auto run =
        RunCommand("cd / && " + (prefix / "bin/skyline").string() + " --headless --data-home " +
                       (folder / "home").string() + " --script " + (folder / "script.txt").string(),
                   folder / "run.log");
    EXPECT_EQ(run.exitCode, 0) << run.Trouble();

    const auto version = RunCommand((prefix / "bin/skyline").string() + " --version", folder / "version.log");
    EXPECT_EQ(version.exitCode, 0);
    ASSERT_EQ(version.lines.size(), 1u);
    EXPECT_EQ(version.lines[0], "skyline " SKYLINE_VERSION);
}

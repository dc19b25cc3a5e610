// Screenshots are written top row first, opaque, into folders that may not exist yet.
#include "engine/backend/window/png_file.h"

#include "engine/core/log.h"
#include "support/file_size_limit.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace engine::window {
namespace {

std::filesystem::path TempFolder() {
    auto folder = std::filesystem::temp_directory_path() /
                  ("skyline_png_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    return folder;
}

TEST(PngFile, RowsFromTheBottomAreWrittenTopFirstAndOpaque) {
    auto folder = TempFolder();
    std::string path = (folder / "shots" / "frame.png").string();
    // 2 x 2: the bottom row (first in memory) red, the top row blue and half transparent.
    std::vector<uint8_t> pixels = {255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 128, 0, 0, 255, 128};
    ASSERT_TRUE(WritePng(path, 2, 2, pixels));

    int w = 0;
    int h = 0;
    int channels = 0;
    unsigned char* image = stbi_load(path.c_str(), &w, &h, &channels, 4);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(w, 2);
    EXPECT_EQ(h, 2);
    EXPECT_EQ(image[0], 0); // top-left: blue
    EXPECT_EQ(image[2], 255);
    EXPECT_EQ(image[3], 255);
    EXPECT_EQ(image[8], 255); // bottom-left: red
    EXPECT_EQ(image[10], 0);
    stbi_image_free(image);
    std::filesystem::remove_all(folder);
}

TEST(PngFile, MismatchedPixelCountWritesNothingAndSaysSo) {
    LogCapture log;
    ScopedQuietLog quiet;
    auto folder = TempFolder();
    std::string path = (folder / "frame.png").string();
    EXPECT_FALSE(WritePng(path, 4, 4, std::vector<uint8_t>(10)));
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "frame.png"), 1);
}

// stb's file writer ignored failed writes: a full disk gave a truncated PNG, reported as saved.
TEST(PngFile, FullDiskFailsAndLeavesNoPartialFile) {
    LogCapture log;
    ScopedQuietLog quiet;
    auto folder = TempFolder();
    std::string path = (folder / "frame.png").string();
    std::vector<uint8_t> noise(64 * 64 * 4);
    std::mt19937 random(7);
    for (uint8_t& byte : noise) {
        byte = static_cast<uint8_t>(random()); // noise does not compress below the limit
    }
    {
        testing_support::FileSizeLimit full(1024);
        EXPECT_FALSE(WritePng(path, 64, 64, noise));
    }
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "frame.png"), 1);
    ASSERT_TRUE(std::filesystem::exists(folder));
    EXPECT_TRUE(std::filesystem::is_empty(folder)) << "neither the PNG nor a temporary file is left";
    std::filesystem::remove_all(folder);
}

// A path someone gave may hold anything: only a regular file is replaced, or nothing made new. Run
// as root, a rename over a device node used to replace the system's own.
TEST(PngFile, OnlyARegularFileOrNothingIsReplaced) {
    auto folder = TempFolder();
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "target.txt") << "the link's target";
    struct Case {
        const char* name;
        std::function<bool(const std::filesystem::path&)> plant; // false: nothing could be made
        bool written;
    };
    const Case cases[] = {
        {"nothing", [](const auto&) { return true; }, true},
        {"a regular file",
         [](const auto& at) {
             std::ofstream(at) << "old";
             return true;
         },
         true},
        {"a device node",
         [](const auto& at) { return ::mknod(at.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0; }, false},
        {"a FIFO", [](const auto& at) { return ::mkfifo(at.c_str(), 0600) == 0; }, false},
        {"a link to a file",
         [&](const auto& at) { return ::symlink((folder / "target.txt").c_str(), at.c_str()) == 0; }, false},
        {"a dangling link", [](const auto& at) { return ::symlink("nowhere.png", at.c_str()) == 0; }, false},
        {"a directory", [](const auto& at) { return std::filesystem::create_directory(at); }, false},
    };
    const std::vector<uint8_t> pixels(4, 255);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = folder / "shot.png";
        std::filesystem::remove_all(path);
        ASSERT_TRUE(c.plant(path)) << "could not make it in the test's folder";
        struct stat before {};
        ::lstat(path.c_str(), &before);
        LogCapture log;
        ScopedQuietLog quiet;
        EXPECT_EQ(WritePng(path.string(), 1, 1, pixels), c.written);
        struct stat after {};
        ASSERT_EQ(::lstat(path.c_str(), &after), 0);
        if (c.written) {
            EXPECT_TRUE(S_ISREG(after.st_mode));
            EXPECT_EQ(log.Lines().size(), 0u);
            continue;
        }
        EXPECT_EQ(after.st_ino, before.st_ino) << "the entry is left as it is";
        EXPECT_EQ(after.st_mode, before.st_mode);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].text.find("only a regular file is replaced"), std::string::npos)
            << log.Lines()[0].text;
    }
    std::string target;
    std::getline(std::ifstream(folder / "target.txt"), target);
    EXPECT_EQ(target, "the link's target");
    // Nothing was left beside the entries either.
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) {
        ++entries;
    }
    EXPECT_EQ(entries, 2);
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace engine::window

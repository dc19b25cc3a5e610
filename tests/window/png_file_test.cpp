// Screenshots are written top row first, opaque, into folders that may not exist yet.
#include "engine/backend/window/png_file.h"

#include "engine/core/log.h"
#include "support/file_size_limit.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <filesystem>
#include <random>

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

} // namespace
} // namespace engine::window

// Test entry point shared by every suite. Every test program keeps the player's files in a scratch
// folder of its own, so no test can touch the developer's real progress.
#include "engine/services/user_data.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    auto scratch = std::filesystem::temp_directory_path() / ("skyline-tests-" + std::to_string(getpid()));
    std::filesystem::create_directories(scratch);
    engine::SetUserDataDirectory(scratch);
    int result = RUN_ALL_TESTS();
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
    return result;
}

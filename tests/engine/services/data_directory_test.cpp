/*
 * Checks where the shipped data folder is looked for, using a made-up installation in a scratch
 * folder, and how an explicit setting takes the place of that search.
 */
#include "engine/services/data_directory.h"

#include "engine/core/log.h"
#include "scratch_folder.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using testing_support::ScratchFolder;

TEST(DataDirectoryTest, SearchPrefersBesideTheExecutableThenInstalledThenSourceTree) {
    ScratchFolder root;
    auto bin = root / "prefix" / "bin";
    auto installed = root / "prefix" / "share" / "skyline" / "data";
    auto source = root / "src" / "data";
    std::filesystem::create_directories(bin);
    std::filesystem::create_directories(source);

    // Folders are created from the least to the most preferred, so each new one must win over
    // those already present. Results are compared in canonical form.
    EXPECT_EQ(FindShippedDataDirectory(bin, source), std::filesystem::canonical(source));
    std::filesystem::create_directories(installed);
    EXPECT_EQ(FindShippedDataDirectory(bin, source), std::filesystem::canonical(installed));
    std::filesystem::create_directories(bin / "data");
    EXPECT_EQ(FindShippedDataDirectory(bin, source), std::filesystem::canonical(bin / "data"));
}

TEST(DataDirectoryTest, NothingFoundFallsBackToTheSourceTreeWithAWarning) {
    ScratchFolder root;
    LogCapture log;
    ScopedQuietLog quiet;
    // The fallback comes back as it was passed in, though the folder does not exist.
    EXPECT_EQ(FindShippedDataDirectory(root / "bin", root / "missing"), root / "missing");
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST(DataDirectoryTest, FlagOverridesTheSearch) {
    ScratchFolder root;
    SetShippedDataDirectory(root.Path());
    EXPECT_EQ(ShippedDataDirectory(), root.Path());
    // An empty path removes the override, which would otherwise outlast this test.
    SetShippedDataDirectory({});
    EXPECT_NE(ShippedDataDirectory(), root.Path());
}

} // namespace
} // namespace engine

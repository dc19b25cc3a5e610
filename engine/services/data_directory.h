// The shipped data directory: the read-only files that come with the game (the stage table).
#pragma once

#include <filesystem>

namespace engine {

// The app's --data-dir flag; an empty path goes back to the search below.
void SetShippedDataDirectory(std::filesystem::path directory);

// The flag's folder if one was given; otherwise the first folder that exists of: data/ beside the
// executable, ../share/skyline/data (an installed build), the source tree's data/ (a build tree).
// Always absolute. When none exists, the source tree's path, with one warning line.
[[nodiscard]] std::filesystem::path ShippedDataDirectory();

// The search itself, given where the executable lives and where the source tree's data is.
[[nodiscard]] std::filesystem::path FindShippedDataDirectory(const std::filesystem::path& executableFolder,
                                                             const std::filesystem::path& sourceTreeData);

} // namespace engine

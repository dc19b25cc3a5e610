/*
 * Decides which folder the shipped data is read from. A folder set by the caller wins; without
 * one, the search tries its candidates in order and the result is kept for the rest of the run.
 * The search takes its starting points as arguments and leaves the set folder out of account.
 */
#include "engine/services/data_directory.h"

#include "engine/core/log.h"

#include <vector>

namespace engine {
namespace {

std::filesystem::path& Override() {
    static std::filesystem::path directory;
    return directory;
}

std::filesystem::path ExecutableFolder() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // An unreadable link gives an empty path, which makes the search skip both places relative to
    // the executable.
    return ec ? std::filesystem::path{} : exe.parent_path();
}

} // namespace

void SetShippedDataDirectory(std::filesystem::path directory) {
    if (directory.empty()) {
        Override().clear();
        return;
    }
    std::error_code ec;
    if (!std::filesystem::is_directory(directory, ec)) {
        LogWarning("DATA: [" + directory.string() + "] is not a folder; its files will not be found");
    }
    // Made absolute now, so a later change of working directory does not move it.
    Override() = std::filesystem::absolute(directory, ec);
}

std::filesystem::path FindShippedDataDirectory(const std::filesystem::path& executableFolder,
                                               const std::filesystem::path& sourceTreeData) {
    std::vector<std::filesystem::path> candidates;
    if (!executableFolder.empty()) {
        candidates.push_back(executableFolder / "data");
        candidates.push_back(executableFolder / ".." / "share" / "skyline" / "data");
    }
    candidates.push_back(sourceTreeData);
    std::error_code ec;
    for (const auto& candidate : candidates) {
        if (std::filesystem::is_directory(candidate, ec)) {
            // Resolves links and the ".." of the installed candidate.
            std::filesystem::path resolved = std::filesystem::canonical(candidate, ec);
            return ec ? candidate : resolved;
        }
    }
    LogWarning(
        "DATA: no shipped data directory beside the executable, installed or in the source tree; using [" +
        sourceTreeData.string() + "]");
    return sourceTreeData;
}

std::filesystem::path ShippedDataDirectory() {
    // Tested on each call, ahead of the stored result, so a folder set after the first search
    // still takes effect and clearing it brings that result back.
    if (!Override().empty()) {
        return Override();
    }
    // Found once: the executable does not move while it runs.
    static const std::filesystem::path found =
        FindShippedDataDirectory(ExecutableFolder(), SKYLINE_SOURCE_DATA_DIR);
    return found;
}

} // namespace engine

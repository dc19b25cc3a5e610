#include "engine/services/user_data.h"

#include <cstdlib>

namespace engine {
namespace {

std::filesystem::path& Override() {
    static std::filesystem::path directory;
    return directory;
}

// XDG says a relative value is invalid and must be ignored.
std::filesystem::path FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || value[0] == '\0') {
        return {};
    }
    std::filesystem::path path(value);
    return path.is_absolute() ? path : std::filesystem::path{};
}

} // namespace

void SetUserDataDirectory(std::filesystem::path directory) { Override() = std::move(directory); }

std::filesystem::path UserDataDirectory() {
    if (!Override().empty()) {
        return Override();
    }
    if (auto xdg = FromEnvironment("XDG_DATA_HOME"); !xdg.empty()) {
        return xdg / "skyline";
    }
    if (auto home = FromEnvironment("HOME"); !home.empty()) {
        return home / ".local" / "share" / "skyline";
    }
    // No home at all (a bare service account): keep the files beside the working directory rather
    // than fail.
    return std::filesystem::path(".local") / "share" / "skyline";
}

} // namespace engine

// Where the player's own files live: the preference store and the publisher SDK's notice log.
#pragma once

#include <filesystem>

namespace engine {

// The app's --data-home flag, or a test's scratch folder; an empty path restores the default.
void SetUserDataDirectory(std::filesystem::path directory);

// The override if one is set, else $XDG_DATA_HOME/skyline, else ~/.local/share/skyline. The folder
// need not exist yet; writers create it.
[[nodiscard]] std::filesystem::path UserDataDirectory();

} // namespace engine

// Where the player's own files live: the preference store and the publisher SDK's notice log.
#pragma once

#include <array>
#include <filesystem>
#include <string_view>

namespace engine {

// The files the game keeps in the user data folder. A platform that carries the folder elsewhere
// (the browser's IndexedDB) carries these and leaves anything else it finds there alone.
inline constexpr std::string_view kPreferenceFileName = "prefs.json";
inline constexpr std::string_view kEventLogFileName = "events.jsonl";
inline constexpr std::array<std::string_view, 2> kUserDataFiles{kPreferenceFileName, kEventLogFileName};

// The app's --data-home flag, or a test's scratch folder; an empty path restores the default.
void SetUserDataDirectory(std::filesystem::path directory);

// The override if one is set, else $XDG_DATA_HOME/skyline, else ~/.local/share/skyline. The folder
// need not exist yet; writers create it.
[[nodiscard]] std::filesystem::path UserDataDirectory();

} // namespace engine

// The game's command line.
#pragma once

#include "puzzle/block_choice.h"
#include "puzzle/calendar_date.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace skyline {

// No OpenGL driver draws more pixels than this on a side; a frame this size is already 1 GiB to
// read back. The window backend refuses what its own driver cannot hold.
inline constexpr int MaxWindowSide = 16384;

struct SafeAreaOption {
    float x = 0, y = 0, width = 0, height = 0;
};

struct AppOptions {
    bool headless = false;
    bool showHelp = false;
    bool showVersion = false;
    int windowWidth = 540; // a phone's 1080 x 2340 at half size
    int windowHeight = 1170;
    bool windowSizeGiven = false; // a headless run then takes the size for its screen too
    bool fullscreen = false;
    bool debugOverlay = false;
    std::optional<std::filesystem::path> screenshot;
    // Fixed-step frames to run before quitting, in a window or headless. 0 when not given: a
    // window then runs until quit, headless runs one frame; --screenshot alone makes it 1.
    int frames = 0;
    std::optional<std::filesystem::path> dataHome;
    std::optional<std::filesystem::path> dataDir;
    std::optional<uint32_t> seed;
    std::optional<SafeAreaOption> safeArea;
    // A script run: the script, its fixed frame step, and the stage to play whatever is stored.
    std::optional<std::filesystem::path> script;
    std::optional<float> step;
    std::optional<int> stage;
    // A generated block to play instead: the day's block of a date, or an endless one (its seed
    // from --seed). At most one of stage, daily and endless.
    std::optional<puzzle::CalendarDate> daily;
    std::optional<puzzle::BlockChoice> endless;
    // Where the boot scene moves on to once the game is loaded: "Game" unless told otherwise.
    std::optional<std::string> scene;
};

struct ParsedOptions {
    AppOptions options;
    std::string error; // empty when the command line was understood
};

[[nodiscard]] ParsedOptions ParseAppOptions(const std::vector<std::string>& arguments);
[[nodiscard]] std::string AppUsage();
// "skyline 1.0.0": the program and the version it was built as.
[[nodiscard]] std::string AppVersion();

} // namespace skyline

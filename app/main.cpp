// Skyline: reads the command line, sets up the runtime's services and runs the game. Until the game's
// scenes exist it steps headless frames and exits.
#include "app/app_options.h"
#include "engine/backend/headless/headless_world.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/screen.h"
#include "engine/services/data_directory.h"
#include "engine/services/player_prefs.h"
#include "engine/services/user_data.h"

#include <cstdio>

int main(int argc, char** argv) {
    auto parsed = skyline::ParseAppOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "skyline: %s\n%s", parsed.error.c_str(), skyline::AppUsage().c_str());
        return 2;
    }
    const skyline::AppOptions& options = parsed.options;
    if (options.showHelp) {
        std::printf("%s", skyline::AppUsage().c_str());
        return 0;
    }
    if (options.dataHome) {
        engine::SetUserDataDirectory(*options.dataHome);
    }
    if (options.dataDir) {
        engine::SetShippedDataDirectory(*options.dataDir);
    }
    if (options.seed) {
        engine::Random::InitState(*options.seed);
    }

    engine::HeadlessWorld world;
    if (options.safeArea) {
        const auto& a = *options.safeArea;
        engine::Screen::SetSafeArea({a.x, a.y, a.width, a.height});
    }
    world.GetRuntime().AddQuitHandler([] { engine::PlayerPrefs::Save(); });
    world.StepFrames(options.frames > 0 ? options.frames : 1);
    world.GetRuntime().Quit();
    engine::Log("Skyline: runtime started and stopped cleanly");
    return 0;
}

// Skyline: reads the command line, points the runtime's services at their folders and runs the game,
// in a window or headless, starting in the boot scene.
#include "app/app_options.h"
#include "app/game_boot.h"
#include "app/script_session.h"
#include "engine/backend/headless/headless_world.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/services/data_directory.h"
#include "engine/services/user_data.h"

#if SKYLINE_HAS_WINDOW
#include "engine/backend/window/window_app.h"
#include "engine/backend/window/window_world.h"
#endif

#include <cstdio>
#include <memory>

namespace {

// `session` is null without --script and stays owned by main. Returns the script's exit code, or 0
// for a plain run of frames.
int RunHeadless(const skyline::AppOptions& options, skyline::ScriptSession* session) {
    engine::HeadlessWorld world = options.windowSizeGiven
                                      ? engine::HeadlessWorld(options.windowWidth, options.windowHeight)
                                      : engine::HeadlessWorld();
    engine::HeadlessWorld::QuitOnTerminationSignals();
    skyline::BootGame(world.GetRuntime(), options);
    auto& scenes = world.GetRuntime().Scenes();
    // The scenes come from BootGame, so this has to follow it; front() on an empty list would be
    // undefined.
    if (!scenes.SceneNames().empty()) {
        scenes.LoadSceneNow(scenes.SceneNames().front());
    }
    int exitCode = 0;
    if (session) {
        // The empty third member is where the window run passes its screenshot function. The
        // callbacks hold `world` by reference, which outlives the call.
        exitCode = session->Run({&world.Pointer(),
                                 [&world](float delta) { world.Step(delta); },
                                 {},
                                 [&world] { return world.GetRuntime().QuitRequested(); }});
    } else {
        world.StepFrames(options.frames > 0 ? options.frames : 1);
    }
    // Both kinds of run end here, so the save handler added by BootGame belongs to either.
    world.GetRuntime().Quit();
    return exitCode;
}

} // namespace

int main(int argc, char** argv) {
    auto parsed = skyline::ParseAppOptions(std::vector<std::string>(argv + 1, argv + argc));
    // Checked before help and version: `--help --bogus` prints the error and returns 2.
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "skyline: %s\n%s", parsed.error.c_str(), skyline::AppUsage().c_str());
        return 2;
    }
    const skyline::AppOptions& options = parsed.options;
    if (options.showHelp) {
        std::printf("%s", skyline::AppUsage().c_str());
        return 0;
    }
    if (options.showVersion) {
        std::printf("%s\n", skyline::AppVersion().c_str());
        return 0;
    }
    // Folders and seed are set before the script is opened and the game boots, so both start from
    // them.
    if (options.dataHome) {
        engine::SetUserDataDirectory(*options.dataHome);
    }
    if (options.dataDir) {
        engine::SetShippedDataDirectory(*options.dataDir);
    }
    if (options.seed) {
        engine::Random::InitState(*options.seed);
    }
    std::unique_ptr<skyline::ScriptSession> session;
    if (options.script) {
        // The reasons for a null session have been printed by then; only the exit code is left to
        // give.
        session = skyline::OpenScriptSession(options);
        if (!session) {
            return 2;
        }
    }

#if SKYLINE_HAS_WINDOW
    if (!options.headless) {
        engine::window::WindowAppOptions window;
        window.settings.window.title = "Skyline";
        window.settings.window.width = options.windowWidth;
        window.settings.window.height = options.windowHeight;
        window.settings.window.fullscreen = options.fullscreen;
        window.settings.debugOverlay = options.debugOverlay;
        window.settings.escapeQuits = false; // the game asks first (EscapeKey, QuitWindow)
        window.screenshot = options.screenshot;
        window.frames = options.frames;
        if (session) {
            // Set only for a script; the session steps the frames itself and its result is
            // returned. Capturing by reference works because `session` lives in main until
            // RunWindowApp returns.
            window.drive = [&session](engine::window::WindowWorld& world) {
                return session->Run(
                    {&world.InjectedPointer(), [&world](float delta) { world.Step(delta); },
                     [&world](const std::filesystem::path& path) { return world.SaveScreenshot(path); },
                     [&world] { return world.QuitRequested(); }});
            };
        }
        // BootGame goes in as a callback because the window app supplies the runtime.
        return engine::window::RunWindowApp(
            window, [&options](engine::Runtime& runtime) { skyline::BootGame(runtime, options); });
    }
#else
    if (!options.headless) {
        engine::LogWarning("APP: built without the window backend; running headless");
    }
#endif
    // Reached with --headless, or in any run of a build without the window backend.
    return RunHeadless(options, session.get());
}

/*
 * Runs the windowed program from opening the window to the exit code. The caller's boot function
 * gets the runtime before any scene is loaded, then one of three ways of running is chosen: a
 * driving script, a fixed number of frames, or real time.
 */
#include "engine/backend/window/window_app.h"

#include "engine/backend/window/showcase_scene.h"
#include "engine/backend/window/window_world.h"
#include "engine/core/log.h"

#include <algorithm>

namespace engine::window {

int RunWindowApp(const WindowAppOptions& options, const std::function<void(Runtime&)>& boot) {
    std::unique_ptr<WindowWorld> world = WindowWorld::Open(options.settings);
    if (!world) {
        LogError("WINDOW: no window could be opened; try --headless");
        return 1;
    }
    Runtime& runtime = world->GetRuntime();
    if (boot) {
        boot(runtime);
    }
    SceneManager& scenes = runtime.Scenes();
    // Checked after boot, which is where scenes get registered.
    if (scenes.SceneNames().empty()) {
        scenes.RegisterScene(kShowcaseSceneName, BuildShowcaseScene);
    }
    scenes.LoadSceneNow(scenes.SceneNames().front());

    int exitCode = 0;
    // A script takes precedence over the screenshot and frame options. This branch and the next
    // call Quit themselves, while Run does so on its own.
    if (options.drive) {
        exitCode = options.drive(*world);
        runtime.Quit();
    } else if (options.screenshot || options.frames > 0) {
        // A screenshot with frames left at 0 still needs one frame to be drawn. Quit comes after
        // the save.
        world->StepFrames(std::max(options.frames, 1));
        if (options.screenshot && !world->SaveScreenshot(*options.screenshot)) {
            exitCode = 1;
        }
        runtime.Quit();
    } else {
        world->Run();
    }
    return exitCode;
}

} // namespace engine::window

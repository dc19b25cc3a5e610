// Skyline in a browser page: the page's query as the command line, progress in the page's
// IndexedDB folder, the stage table and the font from the packed data, the frames on the
// browser's animation frames. The page's automation driver comes in through skyline_command: one
// script line at a time, each answered with the result line the driver prints for it.
#include "app/app_options.h"
#include "app/game_boot.h"
#include "app/script_session.h"
#include "engine/backend/web/page_status.h"
#include "engine/backend/web/web_world.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/services/data_directory.h"
#include "engine/services/user_data.h"

#include <GLES3/gl3.h>
#include <emscripten/emscripten.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct Page {
    std::unique_ptr<engine::web::WebWorld> world;
    std::unique_ptr<skyline::ScriptSession> session;
    engine::automation::ScriptBackend backend;
    int lineNumber = 0;
    std::string result; // the last command's, read by the page before the next call
};

Page& ThePage() {
    static Page page;
    return page;
}

} // namespace

extern "C" {

// One script line; the result line, or "" for a blank line or a comment. The first command puts
// the page under the script: from then on only commands advance the game's frames.
EMSCRIPTEN_KEEPALIVE const char* skyline_command(const char* line) {
    Page& page = ThePage();
    if (!page.world) {
        page.result = R"({"ok":false,"error":"the game did not start"})";
        return page.result.c_str();
    }
    page.world->Drive();
    page.result = page.session->RunLine(line, ++page.lineNumber, page.backend);
    // Frames a command steps are not drawn one by one; the page shows where it ended.
    page.world->Draw();
    return page.result.c_str();
}

// Milliseconds per frame of `count` frames stepped and drawn, each finished by the GPU before the
// next (a pixel read back): a frame's cost as the page pays it, held against the window's in the closing
// measurements.
EMSCRIPTEN_KEEPALIVE double skyline_time_frames(int count) {
    Page& page = ThePage();
    if (!page.world || count <= 0) {
        return -1.0;
    }
    page.world->Drive();
    const double start = emscripten_get_now();
    for (int i = 0; i < count; ++i) {
        page.world->Step(page.session->runner.Step(), true);
        // WebGL's finish does not wait; reading a pixel back does.
        unsigned char pixel[4];
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    }
    return (emscripten_get_now() - start) / count;
}

} // extern "C"

int main(int argc, char** argv) {
    auto parsed = skyline::ParseAppOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        engine::LogError("APP: the page's query is wrong: " + parsed.error);
        engine::web::TellPageFailed(parsed.error);
        return 2;
    }
    const skyline::AppOptions& options = parsed.options;
    engine::SetUserDataDirectory(engine::web::kPersistentFolder);
    engine::SetShippedDataDirectory("/data");
    if (options.seed) {
        engine::Random::InitState(*options.seed);
    }
    Page& page = ThePage();
    std::string problem;
    page.world = engine::web::WebWorld::Open({}, problem);
    if (!page.world) {
        engine::web::TellPageFailed(problem);
        return 1;
    }
    engine::web::WebWorld& world = *page.world;
    // Listening from before the first scene, as a script run of the app does.
    page.session = skyline::OpenLineSession(options);
    page.backend = {&world.InjectedPointer(),
                    [&world](float delta) { world.Step(delta, false); },
                    [&world](const std::filesystem::path& path) {
                        world.Draw();
                        return world.SaveScreenshot(path);
                    },
                    {}};

    skyline::BootGame(world.GetRuntime(), options);
    engine::SceneManager& scenes = world.GetRuntime().Scenes();
    scenes.LoadSceneNow(scenes.SceneNames().front());
    if (options.script) {
        world.Drive();
    }
    world.Draw();
    world.RunOnAnimationFrames();
    engine::web::TellPageReady();
    return 0;
}

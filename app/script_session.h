// A --script run of the app: the script read and checked before any window opens, and the runner
// with the game's part installed, listening from before the first scene.
#pragma once

#include "app/app_options.h"
#include "engine/automation/script_runner.h"

#include <memory>
#include <string>
#include <string_view>

namespace skyline {

struct ScriptSession {
    engine::automation::Script script;
    engine::automation::ScriptRunner runner;

    ScriptSession(engine::automation::Script script, float step) : script(std::move(script)), runner(step) {}

    // The exit code; results go to stdout.
    int Run(const engine::automation::ScriptBackend& backend);
    // One line handed in by itself as line `number` of a script (the browser page's driver): its
    // result line without the line break, the same as a whole script's run prints for it; empty
    // for a blank line or a comment.
    std::string RunLine(std::string_view text, int number, const engine::automation::ScriptBackend& backend);
};

// The session, or null when the script cannot be run at all (a missing file, a line that is no JSON
// object): the reasons are printed and the exit code is 2.
[[nodiscard]] std::unique_ptr<ScriptSession> OpenScriptSession(const AppOptions& options);
// A session whose lines come one at a time through RunLine, with the game's part installed.
[[nodiscard]] std::unique_ptr<ScriptSession> OpenLineSession(const AppOptions& options);

} // namespace skyline
